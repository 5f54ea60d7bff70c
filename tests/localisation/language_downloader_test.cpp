#include "localisation/language_downloader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "localisation/language_server.h"
#include "localisation/localisation_fixture.h"
#include "platform/backends/desktop/desktop_http_client.h"
#include "platform/backends/headless/headless_http_client.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"

namespace hv {
namespace {

using Languages = LanguageManager::Languages;

class LanguageDownloaderTest : public test::LocalisationTest {
 protected:
  // The client is declared before the scoped service that publishes it, so it exists when it is
  // registered and is destroyed after it is withdrawn.
  LanguageDownloaderTest() : scoped_client_(&client_) {
    manager_._serverUrl = server_.BaseUrl();
    // The built-in texts give k a value of their own, so TextOf("k") tells whether a built-in or a
    // downloaded file was loaded. The system language is English, so it is the English file that
    // decides.
    PutResource("french", "k=intégré\n");
    PutResource("english", "k=built in\n");
    system_.SetSystemLanguage("English");
  }

  // The map scene: the downloader beside its hidden loading panel. Its first frame starts the
  // check.
  void Start() {
    // Tests that loop over cases call Start repeatedly. The unload is asynchronous and gets a
    // frame to finish before the scene is registered and loaded again.
    if (scenes().IsLoaded("Main")) {
      scenes().UnloadSceneAsync("Main");
      Step();
    }
    Register("Main", [this](Scene& s) {
      SceneObject* root = s.CreateRoot("Main root");
      // Created inactive, so a panel seen active later was shown by the check.
      panel_ = root->CreateChild("Loading panel", false);
      downloader_ = root->AddComponent<LanguageDownloader>();
      downloader_->_languageManager = &manager_;
      downloader_->_LoadingPanel = panel_;
    });
    Load("Main");
    // Cleared between loading the scene and the first frame, so that Loads and the log assertions
    // cover this check alone.
    log().Clear();
    Step();
  }
  bool RunCheck(double seconds = 5) {
    return StepUntil([this] { return downloader_->check_done(); }, seconds);
  }
  // Counts language loads by their log line, since the last Start.
  int Loads() {
    int count = 0;
    for (const auto& entry : log().Entries())
      count += entry.text.starts_with("Language changed to: ");
    return count;
  }
  std::string VersionUrl() const { return server_.BaseUrl() + "Languages/getAllEnabled/"; }

  test::LanguageServer server_;
  DesktopHttpClient client_;
  ScopedService<HttpClient> scoped_client_;
  SceneObject* panel_ = nullptr;
  LanguageDownloader* downloader_ = nullptr;
};

TEST_F(LanguageDownloaderTest, DownloadsOnlyWhatIsNewerOrMissingThenReloadsOnce) {
  server_.SetVersionList(
      R"({"languages":[{"name":"french","version":3},{"name":"english","version":2}]})");
  server_.SetLanguageFile("english", "k=downloaded\rother=line\r\n");
  // French is stored at the server's version and its file is present, so it must not be requested.
  // English has no stored version and must be.
  preferences_.SetInt("french", 3);
  PutDownloaded("french", "k=déjà là\n");

  Start();
  EXPECT_TRUE(panel_->active_self());
  ASSERT_TRUE(RunCheck());

  EXPECT_EQ(server_.Paths(),
            (std::vector<std::string>{"/Languages/getAllEnabled/", "/Sentences/get/english"}));
  EXPECT_EQ(server_.ReceivedRequests()[0].accept, "application/json");
  EXPECT_EQ(preferences_.GetInt("english", -1), 2);
  EXPECT_EQ(preferences_.GetInt("french", -1), 3);
  // Stored byte for byte, then read with the data folder's line ends.
  EXPECT_EQ(Read(DownloadedFile("english")), "k=downloaded\rother=line\r\n");
  EXPECT_EQ(TextOf("k"), "downloaded");
  EXPECT_EQ(TextOf("other"), "line");
  EXPECT_EQ(Loads(), 1);
  EXPECT_FALSE(panel_->active_self());
  EXPECT_TRUE(log().Contains(LogLevel::Info, VersionUrl()));
  EXPECT_TRUE(log().Contains(LogLevel::Info, server_.BaseUrl() + "Sentences/get/english"));
  EXPECT_TRUE(log().Contains(LogLevel::Info, R"({"languages":[)"));
}

TEST_F(LanguageDownloaderTest, AVisitsFurtherLanguageIsFetchedAndOneItLacksIsNot) {
  server_.SetVersionList(
      R"({"languages":[{"name":"german","version":2},{"name":"spanish","version":1}]})");
  server_.SetLanguageFile("german", "k=heruntergeladen\n");
  server_.SetLanguageFile("spanish", "k=descargado\n");
  PutResource("german", "k=eingebaut\n");
  manager_._extraLanguages = {"german"};
  system_.SetSystemLanguage("German");

  Start();
  ASSERT_TRUE(RunCheck());
  EXPECT_EQ(server_.Paths(),
            (std::vector<std::string>{"/Languages/getAllEnabled/", "/Sentences/get/german"}));
  EXPECT_EQ(preferences_.GetInt("german", -1), 2);
  EXPECT_EQ(preferences_.GetInt("spanish", -1), -1);
  EXPECT_EQ(Read(DownloadedFile("german")), "k=heruntergeladen\n");
  EXPECT_EQ(TextOf("k"), "heruntergeladen");
  EXPECT_EQ(manager_._language, static_cast<Languages>(LanguageManager::kFirstExtraValue));
  EXPECT_TRUE(log().Contains(LogLevel::Info, "Language changed to: GERMAN"));
}

struct VersionCase {
  const char* name;
  int stored;  // -1: no stored version
  bool file_present;
  int server;
  // True when the server's version is higher, when no version is stored, or when the file is
  // missing. Version 0 with nothing stored still downloads, so an absent version must not be taken
  // for 0.
  bool downloads;
};

TEST_F(LanguageDownloaderTest, VersionRules) {
  const std::vector<VersionCase> cases = {
      {"newer on the server", 3, true, 4, true},
      {"older on the server is no downgrade", 5, true, 4, false},
      {"same version", 3, true, 3, false},
      {"same version but the file was deleted", 3, false, 3, true},
      {"never stored", -1, false, 0, true},
      {"file present without a stored version", -1, true, 0, true},
  };
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Files and preferences survive from one case to the next and would decide the outcome, so
    // both are reset.
    std::filesystem::remove_all(DataDir() / "Languages");
    preferences_.DeleteKey("french");
    if (c.stored >= 0) preferences_.SetInt("french", c.stored);
    if (c.file_present) PutDownloaded("french", "k=old\n");
    server_.SetVersionList(R"({"languages":[{"name":"french","version":)" +
                           std::to_string(c.server) + "}]}");
    server_.SetLanguageFile("french", "k=new\n");
    // The server's list of requests keeps growing over the cases, so only the difference counts:
    // one request for the version list, and a second if the file is fetched.
    const std::size_t before = server_.Paths().size();

    Start();
    ASSERT_TRUE(RunCheck());
    EXPECT_EQ(server_.Paths().size() - before, c.downloads ? 2u : 1u);
    EXPECT_EQ(preferences_.GetInt("french", -1), c.downloads ? c.server : c.stored);
    EXPECT_EQ(Read(DownloadedFile("french")), c.downloads ? "k=new\n" : "k=old\n");
    EXPECT_FALSE(panel_->active_self());
    EXPECT_EQ(Loads(), 1);
  }
}

TEST_F(LanguageDownloaderTest, FailedVersionListsEndTheCheckWithTheFilesAtHand) {
  struct Case {
    const char* name;
    int status;
    const char* error;  // expected in the logged error
  };
  const std::vector<Case> cases = {{"not found", 404, "HTTP 404"},
                                   {"server error", 500, "HTTP 500"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The body is a good list offering a new French version. Only the status marks the failure, so
    // a check that read the body anyway would go on to download.
    server_.SetVersionList(R"({"languages":[{"name":"french","version":9}]})", c.status);
    Start();
    ASSERT_TRUE(RunCheck());
    EXPECT_TRUE(
        log().Contains(LogLevel::Error, "Could not download " + VersionUrl() + " : " + c.error));
    EXPECT_FALSE(preferences_.HasKey("french"));
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "Languages"));
    EXPECT_EQ(TextOf("k"), "built in");
    EXPECT_EQ(Loads(), 1);
    EXPECT_FALSE(panel_->active_self());
  }
}

TEST_F(LanguageDownloaderTest, RefusedConnectionEndsTheCheck) {
  // An address on this machine where no server is expected to listen, so the connection fails
  // without waiting for a timeout.
  manager_._serverUrl = "http://127.0.0.1:1/";
  Start();
  ASSERT_TRUE(RunCheck());
  // Matches the message up to the reason, whose wording is left open.
  EXPECT_TRUE(log().Contains(LogLevel::Error,
                             "Could not download http://127.0.0.1:1/Languages/getAllEnabled/ : "));
  EXPECT_EQ(TextOf("k"), "built in");
  EXPECT_FALSE(panel_->active_self());
  EXPECT_EQ(Loads(), 1);
}

TEST_F(LanguageDownloaderTest, StalledServerTimesOutAndTheAppGoesOn) {
  // Short limits keep the test quick; RunCheck gets ten seconds, well above them, so it is the
  // client that gives up and not the test.
  client_.SetTimeouts(1, 0.3);
  server_.Set("/Languages/getAllEnabled/", {200, "{}", true});
  Start();
  ASSERT_TRUE(RunCheck(10));
  EXPECT_TRUE(log().Contains(LogLevel::Error, "Could not download " + VersionUrl() + " : "));
  EXPECT_FALSE(panel_->active_self());
  EXPECT_EQ(Loads(), 1);
}

TEST_F(LanguageDownloaderTest, StalledLanguageFileTimesOutLikeAFailure) {
  client_.SetTimeouts(1, 0.3);
  server_.SetVersionList(
      R"({"languages":[{"name":"french","version":1},{"name":"english","version":1}]})");
  // Only the French file stalls. The English one must still be stored and loaded, and French must
  // leave neither a file nor a version behind.
  server_.Set("/Sentences/get/french", {200, "k=late\n", true});
  server_.SetLanguageFile("english", "k=fresh\n");
  Start();
  ASSERT_TRUE(RunCheck(10));
  EXPECT_FALSE(preferences_.HasKey("french"));
  EXPECT_EQ(preferences_.GetInt("english", -1), 1);
  EXPECT_FALSE(std::filesystem::exists(DownloadedFile("french")));
  EXPECT_EQ(TextOf("k"), "fresh");
  EXPECT_EQ(Loads(), 1);
  EXPECT_FALSE(panel_->active_self());
}

TEST_F(LanguageDownloaderTest, OneOfTwoDownloadsFailsAndBothFinishFirst) {
  server_.SetVersionList(
      R"({"languages":[{"name":"french","version":4},{"name":"english","version":7}]})");
  server_.SetLanguageFile("french", "k=neuf\n");
  server_.SetLanguageFile("english", "gone", 404);
  // An older English version with its file is at hand, so the failed download has something to
  // fall back on.
  preferences_.SetInt("english", 6);
  PutDownloaded("english", "k=old english\n");
  Start();
  ASSERT_TRUE(RunCheck());
  EXPECT_TRUE(log().Contains(LogLevel::Error, "Could not download " + server_.BaseUrl() +
                                                  "Sentences/get/english : HTTP 404"));
  EXPECT_EQ(preferences_.GetInt("french", -1), 4);
  // The version stays at 6 along with the old file. As the server still offers 7, a later check
  // will try again.
  EXPECT_EQ(preferences_.GetInt("english", -1), 6);
  EXPECT_EQ(Read(DownloadedFile("english")), "k=old english\n");
  EXPECT_EQ(TextOf("k"), "old english");
  EXPECT_EQ(Loads(), 1);
  EXPECT_FALSE(panel_->active_self());
}

// A 200 answer that is no language file must not replace the stored one: it would blank every
// text, and with its version stored, for good. Refused, it counts as a failed download.
TEST_F(LanguageDownloaderTest, AnAnswerThatIsNoLanguageFileKeepsTheStoredOne) {
  struct Case {
    const char* name;
    std::string body;
    const char* why;
  };
  const std::vector<Case> cases = {
      {"empty", "", "it has no entry"},
      {"only comments and blank lines", "# nothing yet\r\n\r\n", "it has no entry"},
      {"an error page", "<html><body>Service unavailable</body></html>", "it has no entry"},
      {"not UTF-8", "a=1\rb=2\nk=caf\xE9\n", "line 3 is not UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.SetVersionList(R"({"languages":[{"name":"english","version":8}]})");
    server_.SetLanguageFile("english", c.body);
    // One version behind the server, so the file is requested and its content alone is the reason
    // for refusal.
    preferences_.SetInt("english", 7);
    PutDownloaded("english", "k=kept\n");
    Start();
    ASSERT_TRUE(RunCheck());
    EXPECT_TRUE(log().Contains(LogLevel::Error, server_.BaseUrl() + "Sentences/get/english" +
                                                    " did not answer a language file: " + c.why +
                                                    "; the stored file is kept"));
    EXPECT_EQ(Read(DownloadedFile("english")), "k=kept\n");
    EXPECT_EQ(preferences_.GetInt("english", -1), 7);
    EXPECT_EQ(TextOf("k"), "kept");
    EXPECT_EQ(Loads(), 1);
    EXPECT_FALSE(panel_->active_self());
  }
}

// A file stored before these checks, with bytes that are not UTF-8, still loads, offline too.
TEST_F(LanguageDownloaderTest, AStoredFileWithBadBytesStillLoadsOffline) {
  manager_._serverUrl = "http://127.0.0.1:1/";
  PutDownloaded("english", "k=caf\xE9\n");
  Start();
  ASSERT_TRUE(RunCheck());
  // Reading is more lenient than downloading: the bad byte becomes the replacement character and a
  // warning is logged, where a download with the same byte would be refused.
  EXPECT_EQ(TextOf("k"), "caf\uFFFD");
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "Invalid UTF-8 on line 1 of the language file"));
}

TEST_F(LanguageDownloaderTest, VersionListsThatOfferNothingUsable) {
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> warnings;
  };
  // The warnings are listed in the order of the entries that cause them, one for each refused
  // entry. A list without entries is no fault and gives none.
  const std::vector<Case> cases = {
      {"empty array", R"({"languages":[]})", {}},
      {"no languages key", R"({"other":1})", {}},
      {"not JSON", "<html>maintenance</html>", {"Version list is not JSON"}},
      {"hostile and unknown names",
       R"({"languages":[{"name":"../../x","version":1},{"name":"German","version":1},)"
       R"({"name":"none","version":1}]})",
       {"unknown language", "unknown language", "unknown language"}},
      {"bad versions",
       R"({"languages":[{"name":"french","version":"2"},)"
       R"({"name":"english","version":1.5}]})",
       {"not a 32-bit integer", "not a 32-bit integer"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.SetVersionList(c.body);
    const std::size_t before = server_.Paths().size();
    Start();
    ASSERT_TRUE(RunCheck());
    // The version list is the only request: no refused name may reach the server as part of an
    // address.
    EXPECT_EQ(server_.Paths().size() - before, 1u);
    std::vector<std::string> warnings;
    for (const auto& entry : log().Entries()) {
      if (entry.level == LogLevel::Warning) warnings.push_back(entry.text);
    }
    // Stops the case on a different count, so that the loop below cannot index past the expected
    // warnings.
    ASSERT_EQ(warnings.size(), c.warnings.size());
    for (std::size_t i = 0; i < warnings.size(); ++i) {
      EXPECT_NE(warnings[i].find(c.warnings[i]), std::string::npos) << warnings[i];
    }
    EXPECT_TRUE(preferences_.Map().Values().empty());
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "Languages"));
    // Used as a file name, "../../x" would climb two folders up from the languages folder, so the
    // place outside the data is checked too.
    EXPECT_FALSE(std::filesystem::exists(root_.path() / "x"));
    EXPECT_EQ(Loads(), 1);
    EXPECT_FALSE(panel_->active_self());
  }
}

TEST_F(LanguageDownloaderTest, NameGivenTwiceIsDownloadedOnce) {
  server_.SetVersionList(
      R"({"languages":[{"name":"french","version":2},{"name":"french","version":8}]})");
  server_.SetLanguageFile("french", "k=une fois\n");
  Start();
  ASSERT_TRUE(RunCheck());
  // One request for the list and one for the file. The first entry counts: version 2 is stored,
  // not the 8 of the repeated one.
  EXPECT_EQ(server_.Paths().size(), 2u);
  EXPECT_EQ(preferences_.GetInt("french", -1), 2);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "repeats the language french"));
}

TEST_F(LanguageDownloaderTest, CreatesTheLanguagesFolderOnlyWhenMissing) {
  server_.SetVersionList(
      R"({"languages":[{"name":"french","version":1},{"name":"english","version":1}]})");
  server_.SetLanguageFile("french", "k=un\n");
  server_.SetLanguageFile("english", "k=one\n");
  Start();
  ASSERT_TRUE(RunCheck());
  std::vector<std::string> lines = log().Lines();
  const auto created = std::find(lines.begin(), lines.end(), "[info] Creating languages folder");
  ASSERT_NE(created, lines.end());
  EXPECT_TRUE(std::filesystem::is_directory(DataDir() / "Languages"));
  EXPECT_EQ(Read(DownloadedFile("french")), "k=un\n");
  EXPECT_EQ(Read(DownloadedFile("english")), "k=one\n");

  // A later check finds the folder.
  server_.SetVersionList(R"({"languages":[{"name":"french","version":2}]})");
  Start();
  ASSERT_TRUE(RunCheck());
  // The server still answers the same text, so only the stored version shows that the second
  // download took place.
  EXPECT_EQ(Read(DownloadedFile("french")), "k=un\n");
  EXPECT_EQ(preferences_.GetInt("french", -1), 2);
  // Start has cleared the log, so the line from the first check cannot be mistaken for a new one.
  EXPECT_FALSE(log().Contains("Creating languages folder"));
}

TEST_F(LanguageDownloaderTest, AFileThatCannotBeWrittenKeepsTheOldVersion) {
  server_.SetVersionList(R"({"languages":[{"name":"french","version":5}]})");
  server_.SetLanguageFile("french", "k=nouveau\n");
  preferences_.SetInt("french", 4);
  // A directory in the file's place makes the replacement fail.
  std::filesystem::create_directories(DownloadedFile("french") / "blocked");
  Start();
  ASSERT_TRUE(RunCheck());
  EXPECT_TRUE(log().Contains(LogLevel::Error, "Could not write the language file french"));
  // The version may be stored only once the file is written. Stored earlier, 5 would equal the
  // server's version, and the check would take the old file for the new one.
  EXPECT_EQ(preferences_.GetInt("french", -1), 4);
  EXPECT_FALSE(panel_->active_self());
  EXPECT_EQ(Loads(), 1);
}

// Requests that fail inside the call that starts them must not end the check before the
// downloads that are still to start.
TEST_F(LanguageDownloaderTest, ADownloadThatFailsAtOnceWaitsForTheOthers) {
  HeadlessHttpClient scripted;
  // Stands in for the fixture's client during this test. Declared after the scripted client, it is
  // withdrawn before that client is destroyed.
  ScopedService<HttpClient> use(&scripted);
  manager_._serverUrl = "http://server/";
  scripted.SetResponse("http://server/Languages/getAllEnabled/", 200,
                       R"({"languages":[{"name":"french","version":1},)"
                       R"({"name":"english","version":1}]})");
  // French fails at once while English answers later, so for a moment no started download is
  // pending although one is still to come.
  scripted.SetFailure("http://server/Sentences/get/french", "Connection reset", 0);
  scripted.SetResponse("http://server/Sentences/get/english", 200, "k=scripted\n", 3);
  Start();
  // Waits until both entries of the list are known. The panel still showing and no language loaded
  // prove that the early failure did not end the check.
  ASSERT_TRUE(StepUntil([this] { return downloader_->lang_and_version().size() == 2; }));
  EXPECT_TRUE(panel_->active_self());
  EXPECT_EQ(Loads(), 0);
  ASSERT_TRUE(RunCheck());
  EXPECT_EQ(TextOf("k"), "scripted");
  EXPECT_EQ(preferences_.GetInt("english", -1), 1);
  EXPECT_FALSE(preferences_.HasKey("french"));
  EXPECT_EQ(Loads(), 1);
  // The scripted client is local to this test, so the scene with its downloader is unloaded while
  // the client still exists.
  scenes().UnloadSceneAsync("Main");
  Step();
}

}  // namespace
}  // namespace hv

#include "localisation/language_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/localisation_fixture.h"

namespace hv {
namespace {

using Languages = LanguageManager::Languages;
using FileLocation = LanguageManager::FileLocation;
using Texts = std::map<std::string, std::string>;

class LanguageManagerTest : public test::LocalisationTest {
 protected:
  // Copies the texts straight from the manager, without going through its lookups, into a type
  // that compares directly with the tables.
  Texts Loaded() const { return Texts(manager_._texts->begin(), manager_._texts->end()); }
  // Keeps log order and drops other levels, so the Info entry of a successful load does not
  // disturb the comparison.
  std::vector<std::string> Warnings() {
    std::vector<std::string> out;
    for (const auto& entry : log().Entries()) {
      if (entry.level == LogLevel::Warning) out.push_back(entry.text);
    }
    return out;
  }
};

struct GrammarCase {
  const char* name;
  std::string file;
  Texts downloaded;  // read from the persistent data folder
  Texts resource;    // read from the built-in resources
  // One list serves both sources, so a row may not combine a lone CR with a warning whose line
  // number it would shift.
  std::vector<std::string> warnings;
};

TEST_F(LanguageManagerTest, GrammarOfBothSources) {
  const std::vector<GrammarCase> cases = {
      {"first separator splits", "k=a=b\n", {{"k", "a=b"}}, {{"k", "a=b"}}, {}},
      {"spaces kept", "a = b\n", {{"a ", " b"}}, {{"a ", " b"}}, {}},
      {"comment only at line start",
       "#k=a\n #k=a\nx=a#b\n",
       {{" #k", "a"}, {"x", "a#b"}},
       {{" #k", "a"}, {"x", "a#b"}},
       {}},
      {"escape",
       "k=one\\ntwo\nb=a\\tb\\\n",
       {{"k", "one\ntwo"}, {"b", "a\\tb\\"}},
       {{"k", "one\ntwo"}, {"b", "a\\tb\\"}},
       {}},
      {"first key wins",
       "k=1\nk=2\nk=3\n",
       {{"k", "1"}},
       {{"k", "1"}},
       {"Duplicated key: k", "Duplicated key: k"}},
      {"lone CR", "a=1\rb=2\r", {{"a", "1"}, {"b", "2"}}, {{"a", "1\rb=2\r"}}, {}},
      {"CR LF and LF",
       "a=1\r\nb=2\nc=3",
       {{"a", "1"}, {"b", "2"}, {"c", "3"}},
       {{"a", "1"}, {"b", "2"}, {"c", "3"}},
       {}},
      {"empty file", "", {}, {}, {}},
      {"empty key and empty text", "=x\nk=\n", {{"", "x"}, {"k", ""}}, {{"", "x"}, {"k", ""}}, {}},
      {"lines without separator", "\n\nplain line\r\n\r\nk=v\n", {{"k", "v"}}, {{"k", "v"}}, {}},
      {"keys are case-sensitive",
       "K=1\nk=2\n",
       {{"K", "1"}, {"k", "2"}},
       {{"K", "1"}, {"k", "2"}},
       {}},
      {"byte order mark", "\xEF\xBB\xBFk=v\r\n", {{"k", "v"}}, {{"k", "v"}}, {}},
      {"invalid UTF-8 shown as U+FFFD",
       "a=1\nb=\xFF\\n\xFF\r\nc=caf\xC3\n\xE9=\xC3\xA9\n#\xFF=\n",
       {{"a", "1"}, {"b", "\uFFFD\n\uFFFD"}, {"c", "caf\uFFFD"}, {"\uFFFD", "\u00E9"}},
       {{"a", "1"}, {"b", "\uFFFD\n\uFFFD"}, {"c", "caf\uFFFD"}, {"\uFFFD", "\u00E9"}},
       {"Invalid UTF-8 on line 2 of the language file, shown as U+FFFD",
        "Invalid UTF-8 on line 3 of the language file, shown as U+FFFD",
        "Invalid UTF-8 on line 4 of the language file, shown as U+FFFD"}},
  };
  for (const GrammarCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous row left a downloaded file, which would be chosen before the resource and break
    // the LocalResources check.
    std::filesystem::remove_all(DataDir() / "Languages");
    PutResource("french", c.file);
    log().Clear();
    manager_.LoadLanguage(Languages::french);
    EXPECT_EQ(manager_._fileLocation, FileLocation::LocalResources);
    EXPECT_EQ(Loaded(), c.resource);
    EXPECT_EQ(Warnings(), c.warnings);

    // The resource stays in place, so this half also shows that the downloaded file is preferred.
    PutDownloaded("french", c.file);
    log().Clear();
    manager_.LoadLanguage(Languages::french);
    EXPECT_EQ(manager_._fileLocation, FileLocation::DistantResources);
    EXPECT_EQ(Loaded(), c.downloaded);
    EXPECT_EQ(Warnings(), c.warnings);
    EXPECT_TRUE(manager_._isLoaded);
  }
}

TEST_F(LanguageManagerTest, DownloadedFileComesFirstThenTheResourceAgain) {
  PutResource("english", "title=Built in\n");
  PutDownloaded("english", "title=Downloaded\n");
  manager_.LoadLanguage(Languages::english);
  EXPECT_EQ(TextOf("title"), "Downloaded");
  EXPECT_EQ(manager_._fileLocation, FileLocation::DistantResources);
  EXPECT_TRUE(manager_.LanguageFileExist("english"));

  std::filesystem::remove(DownloadedFile("english"));
  EXPECT_FALSE(manager_.LanguageFileExist("english"));
  // The source is chosen anew at each load: with the download gone, the same call now reads the
  // resource.
  manager_.LoadLanguage(Languages::english);
  EXPECT_EQ(TextOf("title"), "Built in");
  EXPECT_EQ(manager_._fileLocation, FileLocation::LocalResources);
}

// A language file written before the app's screens gained a label still shows one: the app's
// own text, in the loaded language, unless the file has its own.
TEST_F(LanguageManagerTest, KeysAddedSinceAFileWasWrittenFallBackToTheAppsOwnTexts) {
  PutResource("french", "view_hint=Tournez\n");
  PutDownloaded("english", "view_motion=Tilt to look\n");
  manager_.LoadLanguage(Languages::french);
  EXPECT_EQ(manager_.GetText("view_motion"), "Mouvement du téléphone");
  EXPECT_EQ(manager_.GetText("commentary_listen"), "Écouter");
  EXPECT_FALSE(manager_.GetText("view_close").has_value());
  EXPECT_FALSE(manager_.GetDictionary()->contains("view_motion"));

  manager_.LoadLanguage(Languages::english);
  EXPECT_EQ(manager_.GetText("view_motion"), "Tilt to look");
  EXPECT_EQ(manager_.GetText("commentary_listen"), "Listen");
}

TEST_F(LanguageManagerTest, LanguageFileExistLooksOnlyInTheDataFolder) {
  PutResource("french", "k=v\n");
  EXPECT_FALSE(manager_.LanguageFileExist("french"));
  PutDownloaded("french", "k=v\n");
  EXPECT_TRUE(manager_.LanguageFileExist("french"));
  EXPECT_FALSE(manager_.LanguageFileExist("english"));
}

TEST_F(LanguageManagerTest, SuccessfulLoadRaisesTheEventThenLogs) {
  PutResource("english", "k=v\n");
  std::vector<std::string> seen;
  const Object* owner = nullptr;
  LanguageManager::OnLanguageUpdate.Subscribe(owner, 1, [&](Languages lang) {
    // Records the state at the moment of the event. The expected "english v 0" means that the new
    // text can already be looked up, while the log entry is not there yet: to_string turns false
    // into 0.
    seen.push_back(std::string(LanguageManager::LanguageName(lang)) + " " + TextOf("k") + " " +
                   std::to_string(log().Contains("Language changed to: ")));
  });
  manager_.LoadLanguage(Languages::english);
  LanguageManager::OnLanguageUpdate.Unsubscribe(owner, 1);

  EXPECT_EQ(seen, (std::vector<std::string>{"english v 0"}));
  EXPECT_TRUE(log().Contains(LogLevel::Info, "Language changed to: ENGLISH"));
  EXPECT_EQ(manager_._language, Languages::english);
}

TEST_F(LanguageManagerTest, EmptyFileIsASuccessfulLoadWithNoTexts) {
  PutResource("french", "");
  int raised = 0;
  LanguageManager::OnLanguageUpdate.Subscribe(nullptr, 1, [&](Languages) { ++raised; });
  manager_.LoadLanguage(Languages::french);
  LanguageManager::OnLanguageUpdate.Unsubscribe(nullptr, 1);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(manager_._isLoaded);
  log().Clear();
  EXPECT_EQ(TextOf("anything"), "<none>");
  EXPECT_TRUE(log().Entries().empty());
}

TEST_F(LanguageManagerTest, NeitherFileKeepsTheShownTextsAndReportsTheLanguage) {
  PutResource("french", "k=français\n");
  manager_.LoadLanguage(Languages::french);
  int raised = 0;
  // Subscribed after the French load, so the counter sees only the failing one.
  LanguageManager::OnLanguageUpdate.Subscribe(nullptr, 1, [&](Languages) { ++raised; });
  manager_.LoadLanguage(Languages::english);
  LanguageManager::OnLanguageUpdate.Unsubscribe(nullptr, 1);

  EXPECT_TRUE(log().Contains(LogLevel::Error, "No language file for ENGLISH in LocalResources"));
  EXPECT_EQ(raised, 0);
  // When the resource is missing too, the previous language and its texts stay in use, so the user
  // keeps a readable display.
  EXPECT_EQ(manager_._language, Languages::french);
  EXPECT_EQ(TextOf("k"), "français");
}

TEST_F(LanguageManagerTest, WithoutDirectoryOnlyAFileAtTheFolderRootLoads) {
  manager_._localDirectory = "";
  Write(DataDir() / "english", "k=root\n");
  manager_.LoadLanguage(Languages::english);
  EXPECT_EQ(TextOf("k"), "root");
  EXPECT_EQ(manager_._fileLocation, FileLocation::DistantResources);

  // The failed load empties the map but keeps the loaded flag and the language.
  log().Clear();
  manager_.LoadLanguage(Languages::french);
  // The message names DistantResources, where the failed load with a directory set names
  // LocalResources. The two failures also differ in effect: that one keeps the old texts, this one
  // drops them.
  EXPECT_TRUE(log().Contains(LogLevel::Error, "No language file for FRENCH in DistantResources"));
  EXPECT_TRUE(manager_._texts->empty());
  EXPECT_TRUE(manager_._isLoaded);
  EXPECT_EQ(manager_._language, Languages::english);
  log().Clear();
  EXPECT_EQ(TextOf("k"), "<none>");
  EXPECT_TRUE(log().Entries().empty());
}

TEST_F(LanguageManagerTest, AnIndexThatNamesNoLanguageChangesNothing) {
  PutResource("french", "k=v\n");
  manager_.LoadLanguage(Languages::french);
  manager_.LoadLanguage(static_cast<Languages>(7));
  // There is no name to print for such a value, so the error gives the number itself.
  EXPECT_TRUE(log().Contains(LogLevel::Error, "No language file for 7"));
  EXPECT_EQ(TextOf("k"), "v");
}

struct ChoiceCase {
  const char* stored;  // nullptr: no "Language" preference
  const char* system;
  const char* expected;  // key "name" of the loaded file
  bool stored_refused = false;
};

TEST_F(LanguageManagerTest, PreferenceOverridesTheSystemLanguage) {
  PutResource("french", "name=french\n");
  PutResource("english", "name=english\n");
  // Only the system language French selects french; the others listed here give english. Stored
  // names must match exactly: "french" is accepted over an English system, but "French" is
  // refused, so with an English system the result is english.
  const std::vector<ChoiceCase> cases = {
      {nullptr, "French", "french"},
      {nullptr, "German", "english"},
      {nullptr, "Spanish", "english"},
      {nullptr, "English", "english"},
      {nullptr, "Unknown", "english"},
      {"english", "French", "english"},
      {"french", "English", "french"},
      // A stored value that names no language of the app gives way to the system language.
      {"French", "French", "french", true},
      {"French", "English", "english", true},
      {"../../x", "French", "french", true},
      {"none", "English", "english", true},
      {"", "French", "french", true},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(std::string(c.stored ? c.stored : "no preference") + " / " +
                 (c.system ? c.system : "-"));
    // Empties the texts first, so a row whose load did nothing cannot pass on the text left by the
    // row before.
    manager_.ClearLanguages();
    if (c.stored) {
      preferences_.SetString("Language", c.stored);
    } else {
      preferences_.DeleteKey("Language");
    }
    if (c.system) system_.SetSystemLanguage(c.system);
    log().Clear();
    manager_.LoadSystemOrPreferedLanguage();
    EXPECT_EQ(TextOf("name"), c.expected);
    // Compared with the flag in both directions: the warning must appear for a refused value and
    // must be absent for an accepted or missing one.
    EXPECT_EQ(log().Contains(LogLevel::Warning,
                             "The stored language \"" + std::string(c.stored ? c.stored : "") +
                                 "\" is not a language of the app; the system language is used"),
              c.stored_refused);
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
  }
}

// A browser names every language its visitor reads, best first.
class ListedLanguages : public HeadlessSystemInfo {
 public:
  std::vector<std::string> languages;
  std::vector<std::string> SystemLanguages() const override { return languages; }
};

TEST_F(LanguageManagerTest, TheFirstOfTheSystemsLanguagesThatTheVisitHasIsChosen) {
  PutResource("french", "name=french\n");
  PutResource("english", "name=english\n");
  PutResource("german", "name=german\n");
  manager_._extraLanguages = {"german"};
  ListedLanguages listed;
  ScopedService<SystemInfo> scoped(&listed);
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"Portuguese", "German", "French"}, "german"},
      {{"Spanish", "French"}, "french"},
      {{"English", "German"}, "english"},
      {{"Japanese", "Unknown"}, "english"},
      {{}, "english"},
  };
  for (const auto& [languages, expected] : cases) {
    listed.languages = languages;
    manager_.LoadSystemOrPreferedLanguage();
    EXPECT_EQ(TextOf("name"), expected) << languages.size();
  }
  // A visit without German passes over it.
  manager_._extraLanguages.clear();
  listed.languages = {"German", "French"};
  manager_.LoadSystemOrPreferedLanguage();
  EXPECT_EQ(TextOf("name"), "french");
}

TEST_F(LanguageManagerTest, ActivationLoadsTheChosenLanguage) {
  PutResource("french", "k=bonjour\n");
  system_.SetSystemLanguage("French");
  manager_.Activate();
  EXPECT_EQ(TextOf("k"), "bonjour");
}

TEST_F(LanguageManagerTest, LookupsBeforeLoadingAndAfterClearing) {
  EXPECT_FALSE(manager_.GetText("k").has_value());
  EXPECT_TRUE(log().Contains(
      LogLevel::Warning,
      "Languages are not loaded, please load the language before trying to access it"));

  PutResource("french", "k=v\n");
  manager_.LoadLanguage(Languages::french);
  log().Clear();
  EXPECT_EQ(manager_.GetText("k"), "v");
  // A missing key gives no value and no log entry once a language is loaded; the warning above is
  // only for lookups made before that.
  EXPECT_FALSE(manager_.GetText("missing").has_value());
  EXPECT_TRUE(log().Entries().empty());

  // A dictionary handed out keeps its texts whole through later loads and clears; the next
  // call gives the new language.
  const std::shared_ptr<const LanguageManager::Dictionary> held = manager_.GetDictionary();
  // The view points into the dictionary that held shares, so it stays valid only as long as held
  // does. If a load changed that dictionary in place, the view could dangle and the size check
  // below would see the new entries.
  const std::string_view held_text = held->at("k");
  PutResource("french", "other=" + std::string(200, 'w') + "\n");
  manager_.LoadLanguage(Languages::french);
  EXPECT_EQ(held_text, "v");
  EXPECT_EQ(held->size(), 1u);
  EXPECT_EQ(manager_.GetDictionary()->at("other"), std::string(200, 'w'));
  EXPECT_FALSE(manager_.GetDictionary()->contains("k"));

  int raised = 0;
  LanguageManager::OnLanguageUpdate.Subscribe(nullptr, 1, [&](Languages) { ++raised; });
  // Clearing swaps in an empty dictionary rather than a null one, raises no event and resets the
  // loaded flag, unlike loading an empty file, which raises the event and sets the flag.
  manager_.ClearLanguages();
  LanguageManager::OnLanguageUpdate.Unsubscribe(nullptr, 1);
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(manager_.GetDictionary()->empty());
  EXPECT_EQ(held_text, "v");
  EXPECT_FALSE(manager_._isLoaded);
  EXPECT_TRUE(log().Contains(LogLevel::Info, "Language cleared"));
}

}  // namespace
}  // namespace hv

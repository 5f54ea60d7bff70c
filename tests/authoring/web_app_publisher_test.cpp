#include "authoring/publishing/web_app_publisher.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle_fixture.h"
#include "authoring/publishing/precompressed_copy.h"

namespace hv {
namespace {

using test::SmallBundle;
using test::TemporaryFolder;

// Binary mode keeps the bytes as they are for exact comparison. A file that cannot be opened reads
// as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The cache name the service worker announces.
std::string CacheOf(const std::filesystem::path& out) {
  const std::string worker = ReadFile(out / "sw.js");
  const std::size_t at = worker.find("const CACHE = \"");
  // The marker is 15 characters long, so the name starts at at + 15 and runs to the next quote.
  // With the marker at 0 and the name v1, that quote is at 17 and the length is 17 - 0 - 15 = 2.
  return at == std::string::npos ? "" : worker.substr(at + 15, worker.find('"', at + 15) - at - 15);
}

class WebAppPublisherTest : public ::testing::Test {
 protected:
  WebAppPublisherTest() {
    // Taking the names from the publisher's own list keeps the program folder complete when that
    // list changes. The content repeats the name, so a copied file can be told from the others.
    for (std::string_view name : WebAppPublisher::kProgramFiles) {
      program_.Write(std::string(name), "program file " + std::string(name));
    }
  }

  BundleProblems Publish(const std::filesystem::path& out) {
    // The bundle is written out again on each call, so edits made to bundle_ between two calls
    // take effect.
    bundle_.WriteTo(source_);
    DirectoryBundleFiles files(source_.path().string());
    LoadedBundle loaded = BundleLoader::Load(files);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
    EXPECT_TRUE(loaded.ok());
    return WebAppPublisher::Publish(files, loaded.bundle, program_.path(), out);
  }

  SmallBundle bundle_;
  TemporaryFolder source_;
  TemporaryFolder program_;
};

TEST_F(WebAppPublisherTest, WritesTheProgramTheBundleItsListAndAnOfflineWorker) {
  TemporaryFolder out;
  ASSERT_TRUE(Publish(out.path()).empty());
  EXPECT_EQ(ReadFile(out.path() / "visit.wasm"), "program file visit.wasm");
  const nlohmann::json lists = nlohmann::json::parse(ReadFile(out.path() / "bundle/files.json"));
  ASSERT_TRUE(lists["start"].is_array());
  // The description of the visit heads the list of files fetched at the start.
  EXPECT_EQ(lists["start"][0], "visit.json");
  EXPECT_EQ(lists["later"], nlohmann::json::array()) << "no sound in this bundle";
  const nlohmann::json& list = lists["start"];
  for (const nlohmann::json& path : list) {
    const std::string file = path.get<std::string>();
    EXPECT_EQ(ReadFile(out.path() / "bundle" / file), ReadFile(source_.path() / file)) << file;
  }
  const auto listed = [&](const std::string& path) {
    return std::find(list.begin(), list.end(), path) != list.end();
  };
  EXPECT_TRUE(listed("resources/Languages/french.txt"));
  EXPECT_TRUE(listed("pictures/map.png"));
  // The worker keeps every file it needs offline.
  const std::string worker = ReadFile(out.path() / "sw.js");
  for (const char* kept :
       {"\"visit.wasm\"", "\"bundle/visit.json\"", "\"bundle/pictures/map.png\""}) {
    // The search strings include the quotes, so a longer path that merely contains the name does
    // not match.
    EXPECT_NE(worker.find(kept), std::string::npos) << kept;
  }
  // parse throws on malformed JSON, which fails the test as well.
  EXPECT_FALSE(nlohmann::json::parse(ReadFile(out.path() / "manifest.webmanifest")).empty());
}

TEST_F(WebAppPublisherTest, TheBundlesFontsAreFetchedBeforeTheStartAndKeptOffline) {
  const std::string font = ReadFile(std::filesystem::path(__FILE__).parent_path().parent_path() /
                                    "platform/render/castle_letters.ttf");
  ASSERT_FALSE(font.empty());
  bundle_.AddFile("fonts/castle letters.ttf", font);
  bundle_.visit()["theme"]["fonts"] = {"fonts/castle letters.ttf"};
  TemporaryFolder out;
  ASSERT_TRUE(Publish(out.path()).empty());
  const nlohmann::json lists = nlohmann::json::parse(ReadFile(out.path() / "bundle/files.json"));
  const nlohmann::json& start = lists["start"];
  EXPECT_NE(std::find(start.begin(), start.end(), "fonts/castle%20letters.ttf"), start.end())
      << start.dump();
  EXPECT_EQ(ReadFile(out.path() / "bundle/fonts/castle letters.ttf"), font);
  EXPECT_NE(ReadFile(out.path() / "sw.js").find("\"bundle/fonts/castle%20letters.ttf\""),
            std::string::npos);
}

TEST(WebAppPublisherUrlTest, EncodesEveryByteThatWouldChangeTheAddress) {
  struct Case {
    const char* path;
    const char* url;
  };
  const Case cases[] = {
      {"pictures/map.png", "pictures/map.png"},
      {"pictures/a-b_c~d.png", "pictures/a-b_c~d.png"},
      // A fragment, a query and an escape would each fetch another file.
      {"pictures/ip1 #2.png", "pictures/ip1%20%232.png"},
      {"pictures/what?.png", "pictures/what%3F.png"},
      {"pictures/100%.png", "pictures/100%25.png"},
      {"pictures/a+b&c=d;e,f'g(h).png", "pictures/a%2Bb%26c%3Dd%3Be%2Cf%27g%28h%29.png"},
      {"pictures/église.png", "pictures/%C3%A9glise.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(WebAppPublisher::UrlPath(c.path), c.url) << c.path;
}

TEST_F(WebAppPublisherTest, ANameWithHashQuestionOrPercentIsListedAsItsAddress) {
  const std::string name = "pictures/doc #2?50%.png";
  const std::string url = "pictures/doc%20%232%3F50%25.png";
  bundle_.visit()["interest_points"][0]["document"]["picture"] = name;
  source_.Write(name, SmallBundle::Png(4, 4));
  TemporaryFolder out;
  ASSERT_TRUE(Publish(out.path()).empty());
  EXPECT_EQ(ReadFile(out.path() / "bundle" / name), SmallBundle::Png(4, 4));
  const nlohmann::json start =
      nlohmann::json::parse(ReadFile(out.path() / "bundle/files.json"))["start"];
  EXPECT_NE(std::find(start.begin(), start.end(), url), start.end()) << start.dump();
  EXPECT_EQ(std::find(start.begin(), start.end(), name), start.end()) << start.dump();
  // The worker caches the same address the page asks for.
  const std::string worker = ReadFile(out.path() / "sw.js");
  EXPECT_NE(worker.find("\"bundle/" + url + "\""), std::string::npos);
  EXPECT_EQ(worker.find(name), std::string::npos);
}

TEST_F(WebAppPublisherTest, TheCacheNameChangesWithTheContentAndOnlyWithIt) {
  TemporaryFolder first, again, changed;
  ASSERT_TRUE(Publish(first.path()).empty());
  // The same content goes to another folder, so neither the output path nor the moment of
  // publishing may enter the cache name.
  ASSERT_TRUE(Publish(again.path()).empty());
  bundle_.french() += "new_key=un nouveau texte\n";
  ASSERT_TRUE(Publish(changed.path()).empty());
  // CacheOf returns an empty string when it finds no name, and two empty names would pass the
  // equality check below.
  EXPECT_FALSE(CacheOf(first.path()).empty());
  EXPECT_EQ(CacheOf(first.path()), CacheOf(again.path()));
  EXPECT_NE(CacheOf(first.path()), CacheOf(changed.path()));
}

TEST_F(WebAppPublisherTest, AMissingProgramFileWritesNothing) {
  std::filesystem::remove(program_.path() / "visit.wasm");
  TemporaryFolder out;
  // The temporary folder itself already exists, so a subfolder is used whose absence shows that
  // nothing was written.
  const BundleProblems problems = Publish(out.path() / "site");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].message.find("build the browser program first"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(out.path() / "site"));
}

TEST_F(WebAppPublisherTest, SoundsABrowserCannotPlayStopThePublishByTheirPath) {
  struct Case {
    const char* what;
    const char* path;
    std::string bytes;
    const char* problem;  // empty: published
  };
  const Case cases[] = {
      {"a PCM WAV", "sounds/pcm.wav", SmallBundle::Wave(1), ""},
      {"an A-law WAV, which only libsndfile reads", "sounds/alaw.wav", SmallBundle::Wave(6),
       "cannot be played in a browser: it uses a format"},
      {"a FLAC file", "sounds/voice.flac", std::string("fLaC") + std::string(40, '\0'),
       "cannot be played in a browser, which reads Ogg Vorbis and WAV sound files only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both languages name the same file, yet the list of later files is expected to hold it once.
    // Setting the commentary anew drops the sound of the previous case from the visit, though its
    // file stays in source_.
    bundle_.visit()["interest_points"][0]["introduction"]["commentary"] = {{"french", c.path},
                                                                           {"english", c.path}};
    source_.Write(c.path, c.bytes);
    TemporaryFolder out;
    const BundleProblems problems = Publish(out.path() / "site");
    if (*c.problem == '\0') {
      EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems[0].ToString());
      EXPECT_EQ(ReadFile(out.path() / "site/bundle" / c.path), c.bytes);
      // Sounds come once the visit is on screen.
      const nlohmann::json lists =
          nlohmann::json::parse(ReadFile(out.path() / "site/bundle/files.json"));
      EXPECT_EQ(lists["later"], nlohmann::json::array({c.path}));
    } else {
      ASSERT_EQ(problems.size(), 1u);
      // The problem is reported against the sound file, not against visit.json, which refers to
      // it.
      EXPECT_EQ(problems[0].file, c.path);
      EXPECT_NE(problems[0].message.find(c.problem), std::string::npos) << problems[0].message;
      EXPECT_FALSE(std::filesystem::exists(out.path() / "site"));
    }
  }
}

}  // namespace
}  // namespace hv

namespace hv {
namespace {

// The page's loading screen settings, as Publish wrote them into it.
nlohmann::json LoadingScreenOf(const std::string& page) {
  const std::string start = "const kLoadingScreen = ";
  const std::size_t at = page.find(start);
  if (at == std::string::npos) return {};
  const std::size_t from = at + start.size();
  return nlohmann::json::parse(page.substr(from, page.find(";\n", from) - from));
}

TEST_F(WebAppPublisherTest, ThePageGetsTheSplashTheColoursAndTheBytesItWaitsFor) {
  // A splash too big to go in the page, whose name would end the page's script if it went in
  // as it stands.
  const std::string splash = "pictures/splash \"</script>.png";
  bundle_.visit()["splash"]["picture"] = splash;
  source_.Write(splash, SmallBundle::Png(4, 4) + std::string(WebAppPublisher::kInlineSplash, '\0'));
  const std::string page =
      "<script>\nconst kLoadingScreen = " + std::string(WebAppPublisher::kLoadingScreenMarker) +
      ";\n</script>\n";
  program_.Write("index.html", page);
  TemporaryFolder out;
  ASSERT_TRUE(Publish(out.path()).empty());

  const std::string published = ReadFile(out.path() / "index.html");
  EXPECT_EQ(published.find("</script>.png"), std::string::npos) << published;
  const nlohmann::json screen = LoadingScreenOf(published);
  EXPECT_EQ(screen["picture"], "bundle/pictures/splash%20%22%3C/script%3E.png");
  EXPECT_EQ(screen["bar"], "rgba(255,0,0,1)");        // the active button's #FF0000
  EXPECT_EQ(screen["track"], "rgba(255,255,255,1)");  // the default button's
  // The progress bar measures the program and every start file, and nothing else.
  std::uintmax_t start_bytes = std::filesystem::file_size(out.path() / "visit.wasm");
  const nlohmann::json lists = nlohmann::json::parse(ReadFile(out.path() / "bundle/files.json"));
  for (const nlohmann::json& url : lists["start"]) {
    const std::string file = url.get<std::string>() == "pictures/splash%20%22%3C/script%3E.png"
                                 ? splash
                                 : url.get<std::string>();
    start_bytes += std::filesystem::file_size(out.path() / "bundle" / file);
  }
  EXPECT_EQ(screen["bytes"], start_bytes);

  // A small one comes in the page, as its bytes.
  source_.Write(splash, SmallBundle::Png(4, 4));
  TemporaryFolder small;
  ASSERT_TRUE(Publish(small.path()).empty());
  const std::string inline_picture =
      LoadingScreenOf(ReadFile(small.path() / "index.html"))["picture"].get<std::string>();
  const std::string prefix = "data:image/png;base64,iVBORw0KGgo";  // the PNG signature
  EXPECT_EQ(inline_picture.substr(0, prefix.size()), prefix);
  EXPECT_EQ(inline_picture.size() - 22, (SmallBundle::Png(4, 4).size() + 2) / 3 * 4);
}

TEST_F(WebAppPublisherTest, BigFilesGetTheirGzipCopyAndPicturesDoNot) {
  program_.Write("visit.wasm", std::string(20000, 'w'));
  bundle_.french() += std::string(4000, 'x') + "\n";
  TemporaryFolder out;
  ASSERT_TRUE(Publish(out.path()).empty());
  for (const char* copied : {"visit.wasm.gz", "bundle/resources/Languages/french.txt.gz"})
    EXPECT_TRUE(std::filesystem::exists(out.path() / copied)) << copied;
  for (const char* alone : {"visit.js.gz", "bundle/pictures/map.png.gz"})
    EXPECT_FALSE(std::filesystem::exists(out.path() / alone)) << alone;
  // A copy follows what it is a copy of.
  EXPECT_EQ(ReadFile(out.path() / "visit.wasm.gz"),
            PrecompressedCopy::Gzip(std::string(20000, 'w')).value_or(""));
}

TEST_F(WebAppPublisherTest, ThePackHoldsEachStartFileWholeInTheListsOrder) {
  TemporaryFolder out;
  ASSERT_TRUE(Publish(out.path()).empty());
  const nlohmann::json lists = nlohmann::json::parse(ReadFile(out.path() / "bundle/files.json"));
  ASSERT_EQ(lists["pack"]["address"], "bundle.pack");
  const std::string pack = ReadFile(out.path() / "bundle.pack");
  ASSERT_EQ(lists["pack"]["sizes"].size(), lists["start"].size());
  std::size_t at = 0;
  for (std::size_t i = 0; i < lists["start"].size(); ++i) {
    const std::string file = lists["start"][i].get<std::string>();
    const std::size_t size = lists["pack"]["sizes"][i].get<std::size_t>();
    EXPECT_EQ(pack.substr(at, size), ReadFile(out.path() / "bundle" / file)) << file;
    at += size;
  }
  EXPECT_EQ(at, pack.size());
}

}  // namespace
}  // namespace hv

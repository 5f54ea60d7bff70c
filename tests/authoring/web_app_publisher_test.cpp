#include "authoring/publishing/web_app_publisher.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle_fixture.h"

namespace hv {
namespace {

using test::SmallBundle;
using test::TemporaryFolder;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The cache name the service worker announces.
std::string CacheOf(const std::filesystem::path& out) {
  const std::string worker = ReadFile(out / "sw.js");
  const std::size_t at = worker.find("const CACHE = \"");
  return at == std::string::npos ? "" : worker.substr(at + 15, worker.find('"', at + 15) - at - 15);
}

class WebAppPublisherTest : public ::testing::Test {
 protected:
  WebAppPublisherTest() {
    for (std::string_view name : WebAppPublisher::kProgramFiles) {
      program_.Write(std::string(name), "program file " + std::string(name));
    }
  }

  BundleProblems Publish(const std::filesystem::path& out) {
    bundle_.WriteTo(source_);
    DirectoryBundleFiles files(source_.path().string());
    LoadedBundle loaded = BundleLoader::Load(files);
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
    EXPECT_NE(worker.find(kept), std::string::npos) << kept;
  }
  EXPECT_FALSE(nlohmann::json::parse(ReadFile(out.path() / "manifest.webmanifest")).empty());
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
  ASSERT_TRUE(Publish(again.path()).empty());
  bundle_.french() += "new_key=un nouveau texte\n";
  ASSERT_TRUE(Publish(changed.path()).empty());
  EXPECT_FALSE(CacheOf(first.path()).empty());
  EXPECT_EQ(CacheOf(first.path()), CacheOf(again.path()));
  EXPECT_NE(CacheOf(first.path()), CacheOf(changed.path()));
}

TEST_F(WebAppPublisherTest, AMissingProgramFileWritesNothing) {
  std::filesystem::remove(program_.path() / "visit.wasm");
  TemporaryFolder out;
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
      EXPECT_EQ(problems[0].file, c.path);
      EXPECT_NE(problems[0].message.find(c.problem), std::string::npos) << problems[0].message;
      EXPECT_FALSE(std::filesystem::exists(out.path() / "site"));
    }
  }
}

}  // namespace
}  // namespace hv

#include "authoring/publishing/bundle_publisher.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle_fixture.h"
#include "authoring/publishing/precompressed_copy.h"
#include "localisation/language_version_list.h"

namespace hv {
namespace {

using test::SmallBundle;
using test::TemporaryFolder;

// Binary mode keeps CR LF as it is. A file that cannot be opened gives an empty string, which then
// fails the comparison with the expected text.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Lists regular files as paths relative to the root, with forward slashes. Folders are left out,
// and sorting is needed because directory iteration has no fixed order.
std::vector<std::string> TreeOf(const std::filesystem::path& root) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) {
      files.push_back(std::filesystem::relative(entry.path(), root).generic_string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(BundlePublisherTest, WritesTheVersionListAndEachLanguageFileUnchanged) {
  SmallBundle bundle;
  // Bytes a careless copy would change: CR LF, a lone CR and text without a final line end.
  bundle.french() += "crlf=un\r\nlone=deux\rtrois";
  TemporaryFolder source;
  bundle.WriteTo(source);
  DirectoryBundleFiles files(source.path());
  LoadedBundle loaded = BundleLoader::Load(files);
  ASSERT_TRUE(loaded.ok());

  TemporaryFolder out;
  std::filesystem::path target = out.path() / "site";  // made by the publisher
  BundleProblems problems = BundlePublisher::Publish(files, loaded.bundle, target);
  ASSERT_TRUE(problems.empty()) << problems[0].ToString();

  // Each language file with its gzip copy, which a server hands out as it stands.
  EXPECT_EQ(TreeOf(target),
            (std::vector<std::string>{"Languages/getAllEnabled/index.json", "Sentences/get/english",
                                      "Sentences/get/english.gz", "Sentences/get/french",
                                      "Sentences/get/french.gz"}));
  EXPECT_EQ(ReadFile(target / "Sentences/get/french.gz"),
            PrecompressedCopy::Gzip(bundle.french()).value_or(""));
  EXPECT_EQ(ReadFile(target / "Sentences/get/french"), bundle.french());
  EXPECT_EQ(ReadFile(target / "Sentences/get/english"), bundle.english());

  // The app's own reader of the server's answer takes the list as published.
  const std::string list = ReadFile(target / "Languages/getAllEnabled/index.json");
  const std::string_view known[] = {"french", "english"};
  LanguageVersionList parsed = LanguageVersionList::Parse(list, known);
  EXPECT_TRUE(parsed.warnings().empty());
  EXPECT_EQ(parsed.entries(),
            (std::vector<LanguageVersionList::Entry>{{"french", 2}, {"english", 3}}));
}

TEST(BundlePublisherTest, RepublishingReplacesFilesAndLeavesOthersAlone) {
  SmallBundle bundle;
  TemporaryFolder source;
  bundle.WriteTo(source);
  DirectoryBundleFiles files(source.path());
  TemporaryFolder out;
  out.Write("Sentences/get/french", "old text");
  out.Write("robots.txt", "User-agent: *\n");

  LoadedBundle loaded = BundleLoader::Load(files);
  // versions[0] is french. The change is made in memory after loading, and visit.json on disk
  // still says 2, so finding 7 below shows that the version comes from the bundle passed in.
  loaded.bundle.languages.versions[0].version = 7;
  ASSERT_TRUE(BundlePublisher::Publish(files, loaded.bundle, out.path()).empty());
  EXPECT_EQ(ReadFile(out.path() / "Sentences/get/french"), bundle.french());
  EXPECT_EQ(ReadFile(out.path() / "robots.txt"), "User-agent: *\n");
  // The search needs the list written without spaces and with name before version.
  EXPECT_NE(ReadFile(out.path() / "Languages/getAllEnabled/index.json")
                .find("{\"name\":\"french\",\"version\":7}"),
            std::string::npos);
}

TEST(BundlePublisherTest, AMissingLanguageFileWritesNothing) {
  TemporaryFolder source;
  SmallBundle().WriteTo(source);
  std::filesystem::remove(source.path() / "resources/Languages/english.txt");
  DirectoryBundleFiles files(source.path());
  TemporaryFolder out;
  // Load's own problems are dropped here, so Publish has to report the missing file itself.
  BundleProblems problems =
      BundlePublisher::Publish(files, BundleLoader::Load(files).bundle, out.path());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].file, "resources/Languages/english.txt");
  // Not even the french file, which is present in the source, may be written.
  EXPECT_TRUE(TreeOf(out.path()).empty());
}

TEST(BundlePublisherTest, ALanguageFileLinkedFromOutsideTheBundleIsNotPublished) {
  TemporaryFolder outside;
  outside.Write("private.txt", "secret=not for the public server\n");
  TemporaryFolder source;
  SmallBundle().WriteTo(source);
  // create_symlink throws if the path exists, so the real file goes first. The link leads to a
  // file that exists, which leaves its place outside the bundle as the reason for the refusal.
  std::filesystem::remove(source.path() / "resources/Languages/english.txt");
  std::filesystem::create_symlink(outside.path() / "private.txt",
                                  source.path() / "resources/Languages/english.txt");
  DirectoryBundleFiles files(source.path());
  TemporaryFolder out;
  BundleProblems problems =
      BundlePublisher::Publish(files, BundleLoader::Load(files).bundle, out.path());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].file, "resources/Languages/english.txt");
  EXPECT_NE(problems[0].message.find("leads out of the bundle"), std::string::npos);
  EXPECT_TRUE(TreeOf(out.path()).empty());
}

TEST(BundlePublisherTest, AnUnwritableTargetIsAProblemNotACrash) {
  TemporaryFolder source;
  SmallBundle().WriteTo(source);
  DirectoryBundleFiles files(source.path());
  TemporaryFolder out;
  // A plain file with this name keeps the folder Sentences/get from being made.
  out.Write("Sentences", "a file where a folder must go");
  BundleProblems problems =
      BundlePublisher::Publish(files, BundleLoader::Load(files).bundle, out.path());
  // The number of problems is left open; this check just protects the use of problems[0].
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].message.find("cannot be made"), std::string::npos)
      << problems[0].ToString();
  // The version list is not published over language files that failed.
  EXPECT_FALSE(std::filesystem::exists(out.path() / "Languages"));
}

}  // namespace
}  // namespace hv

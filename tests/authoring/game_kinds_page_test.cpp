#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "authoring/bundle/game_kind_guides.h"
#include "authoring/bundle/game_kinds.h"

namespace hv::test {
namespace {

std::string ReadDoc(const char* name) {
  // The compiler may name this file relative to the build folder, where the tests run from.
  const char* build = std::getenv("HV_TEST_BINARY_DIR");
  const std::filesystem::path source =
      std::filesystem::path(build ? build : ".") / std::filesystem::path(__FILE__);
  const std::filesystem::path docs = source.parent_path().parent_path().parent_path() / "docs";
  std::ifstream in(docs / name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The part of games.md under "## `kind`", up to the next heading of that level.
std::string Section(const std::string& page, std::string_view kind) {
  const std::string heading = "\n## `" + std::string(kind) + "`\n";
  const std::size_t start = page.find(heading);
  if (start == std::string::npos) return {};
  const std::size_t end = page.find("\n## ", start + heading.size());
  return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The page is checked against the kinds and their guides, so that a new kind, a renamed
// element or a changed script shows up here rather than in an author's failed run.
TEST(GameKindsPageTest, EveryKindHasASectionTrueToItsGuide) {
  const std::string page = ReadDoc("games.md");
  ASSERT_FALSE(page.empty());
  for (const GameKind* kind : GameKinds::All()) {
    SCOPED_TRACE(std::string(kind->Name()));
    const GameKindGuide* guide = GameKindGuides::Find(kind->Name());
    ASSERT_NE(guide, nullptr);
    const std::string section = Section(page, kind->Name());
    ASSERT_FALSE(section.empty());
    for (std::string_view key : guide->app_text_keys) {
      EXPECT_NE(section.find("`" + std::string(key) + "`"), std::string::npos) << key;
    }
    for (std::string_view element : guide->elements) {
      EXPECT_NE(section.find("`" + std::string(element) + "`"), std::string::npos) << element;
    }
    for (const GamePictureSize& size : guide->pictures) {
      const std::string row = "| `" + std::string(size.member) + "` | " +
                              std::to_string(size.width) + " × " + std::to_string(size.height) +
                              " |";
      EXPECT_NE(section.find(row), std::string::npos) << row;
    }
    const std::string script = "```script\n" + guide->WinningScript(guide->starter_scene) + "```\n";
    EXPECT_NE(section.find(script), std::string::npos) << script;
  }
  // No section for a kind the app does not know.
  for (std::size_t at = page.find("\n## `"); at != std::string::npos;
       at = page.find("\n## `", at + 1)) {
    const std::size_t end = page.find('`', at + 5);
    EXPECT_NE(GameKinds::Find(page.substr(at + 5, end - at - 5)), nullptr)
        << page.substr(at, end - at);
  }
}

TEST(GameKindsPageTest, TheBundlePagesExampleOfAnUnknownKindListsEveryKind) {
  const std::string page = ReadDoc("bundle.md");
  EXPECT_NE(page.find("is not a known game kind (" + GameKinds::Names() + ")"), std::string::npos)
      << GameKinds::Names();
}

// Every kind has one guide, and the starter's scenes are told apart by name.
TEST(GameKindsPageTest, GuidesMatchTheKindsOneToOne) {
  ASSERT_EQ(GameKindGuides::All().size(), GameKinds::All().size());
  for (std::size_t i = 0; i < GameKinds::All().size(); ++i) {
    EXPECT_EQ(GameKindGuides::All()[i].kind, GameKinds::All()[i]->Name());
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_NE(GameKindGuides::All()[i].starter_scene, GameKindGuides::All()[j].starter_scene);
    }
  }
  EXPECT_EQ(GameKindGuides::Find("puzle"), nullptr);
}

}  // namespace
}  // namespace hv::test

// A visit in French, English and German: the bundle declares German beside the two every visit
// has, and the check, the settings screen, the start-up choice and the commentaries follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle_fixture.h"
#include "authoring/visit_app_fixture.h"
#include "platform/toolkit/element_inspector.h"
#include "platform/toolkit/rect_transform.h"
#include "viewers/content_commentary.h"

namespace hv::test {
namespace {

using nlohmann::json;

SmallBundle ThreeLanguages() {
  SmallBundle bundle;
  bundle.AddLanguage("german", "Deutsch");
  return bundle;
}

TEST(MoreLanguagesBundleTest, FurtherLanguagesFollowFrenchAndEnglishInTheOrderOfTheirNames) {
  SmallBundle bundle = ThreeLanguages();
  bundle.AddLanguage("dutch", "Nederlands");
  bundle.visit()["languages"]["initial"] = "german";
  const LoadedBundle loaded = BundleLoader::Parse(bundle.visit().dump());
  ASSERT_TRUE(loaded.ok()) << Describe(loaded.problems);
  EXPECT_EQ(loaded.bundle.languages.Names(),
            (std::vector<std::string_view>{"french", "english", "dutch", "german"}));
  EXPECT_EQ(loaded.bundle.languages.versions[3], (BundleLanguageVersion{"german", 1}));
  EXPECT_EQ(loaded.bundle.languages.initial, "german");
}

TEST(MoreLanguagesBundleTest, ANameThatCannotBeAFileNameOrKeyIsRefusedWithItsPath) {
  // Names become file names, server paths and preference keys.
  for (const char* name : {"German", "de-DE", "none", "../german", "deutsch1", ""}) {
    SmallBundle bundle;
    bundle.visit()["languages"]["versions"][name] = 1;
    const LoadedBundle loaded = BundleLoader::Parse(bundle.visit().dump());
    ASSERT_EQ(loaded.problems.size(), 1u) << name << "\n" << Describe(loaded.problems);
    EXPECT_EQ(loaded.problems[0].path, std::string("languages.versions.") + name);
    EXPECT_NE(loaded.problems[0].message.find("lower-case letters"), std::string::npos)
        << loaded.problems[0].message;
  }
  // Nor can the first language be one the bundle does not declare.
  SmallBundle bundle;
  bundle.visit()["languages"]["initial"] = "german";
  const LoadedBundle loaded = BundleLoader::Parse(bundle.visit().dump());
  ASSERT_EQ(loaded.problems.size(), 1u) << Describe(loaded.problems);
  EXPECT_EQ(loaded.problems[0].ToString(),
            "visit.json: languages.initial: \"german\" is not a language (french, english)");
}

TEST(MoreLanguagesBundleTest, ACommentaryNeedsAClipInEveryDeclaredLanguage) {
  SmallBundle bundle = ThreeLanguages();
  json& commentary = bundle.visit()["interest_points"][0]["introduction"]["commentary"];
  commentary = {{"french", "sounds/fr.ogg"}, {"english", "sounds/en.ogg"}};
  LoadedBundle loaded = BundleLoader::Parse(bundle.visit().dump());
  ASSERT_EQ(loaded.problems.size(), 1u) << Describe(loaded.problems);
  EXPECT_EQ(loaded.problems[0].path, "interest_points[0].introduction.commentary.german");

  commentary["german"] = "sounds/de.ogg";
  loaded = BundleLoader::Parse(bundle.visit().dump());
  ASSERT_TRUE(loaded.ok()) << Describe(loaded.problems);
  EXPECT_EQ(loaded.bundle.interest_points[0].introduction->commentary->sounds,
            (std::vector<std::string>{"sounds/fr.ogg", "sounds/en.ogg", "sounds/de.ogg"}));
  std::vector<std::string> where;
  for (const BundleChecker::Use& use : BundleChecker::Sounds(loaded.bundle)) {
    where.push_back(use.where);
  }
  EXPECT_EQ(where.back(), "interest_points[0].introduction.commentary.german");
}

TEST(MoreLanguagesBundleTest, CheckWantsEveryKeyInEveryDeclaredLanguage) {
  {
    TemporaryFolder folder;
    ThreeLanguages().WriteTo(folder);
    const BundleProblems problems = BundleChecker::Check(DirectoryBundleFiles(folder.path()));
    EXPECT_TRUE(problems.empty()) << Describe(problems);
  }
  struct Case {
    const char* what;
    const char* line;  // removed from german.txt; empty: the file removed
    const char* problem;
  };
  const Case cases[] = {
      {"its file", "", "resources/Languages/german.txt: is missing: every language needs its file"},
      {"its own button's label", "settings_german=Deutsch Deutsch\n",
       "resources/Languages/german.txt: has no text for the key \"settings_german\" (used by "
       "the settings screen: the button of german)"},
      {"a key of the visit", "p1_name=Deutsch text\n",
       "resources/Languages/german.txt: has no text for the key \"p1_name\" (used by "
       "interest_points[0].name_key)"},
      // French and English fall back on the app's own text for this key; German has none.
      {"a key added to the app since", "view_motion=Deutsch text view_motion\n",
       "resources/Languages/german.txt: has no text for the key \"view_motion\""},
  };
  for (const Case& c : cases) {
    TemporaryFolder folder;
    SmallBundle bundle = ThreeLanguages();
    if (*c.line) {
      std::string& german = bundle.language("german");
      const std::size_t at = german.find(c.line);
      ASSERT_NE(at, std::string::npos) << c.what;
      german.erase(at, std::string(c.line).size());
    }
    bundle.WriteTo(folder);
    if (!*c.line) std::filesystem::remove(folder.path() / "resources/Languages/german.txt");
    const BundleProblems problems = BundleChecker::Check(DirectoryBundleFiles(folder.path()));
    ASSERT_EQ(problems.size(), 1u) << c.what << "\n" << Describe(problems);
    EXPECT_EQ(problems[0].ToString().rfind(c.problem, 0), 0u) << c.what << "\n"
                                                              << problems[0].ToString();
  }
}

class MoreLanguagesAppTest : public VisitAppTest {
 protected:
  MoreLanguagesAppTest() { bundle() = ThreeLanguages(); }
};

TEST_F(MoreLanguagesAppTest, TheSettingsListEveryLanguageAndGermanIsChosenAndKept) {
  Start();
  Step();
  WaitForSplash();
  Tap("Header:Header/Bar/Settings");
  const std::string settings = "Settings:Settings/Screen/";
  EXPECT_EQ(ElementInspector::TextOf(*Find(settings + "German/Label")), "Deutsch");
  EXPECT_TRUE(Find(settings + "French/Mark")->active_self());
  EXPECT_FALSE(Find(settings + "German/Mark")->active_self());

  Tap(settings + "German");
  EXPECT_EQ(app().State()["language"], "german");
  EXPECT_EQ(preferences().GetString("Language"), "german");
  EXPECT_TRUE(Find(settings + "German/Mark")->active_self());
  EXPECT_FALSE(Find(settings + "French/Mark")->active_self());
  EXPECT_EQ(ElementInspector::TextOf(*Find(settings + "Close")), "Deutsch text settings_close");

  // Back to English: French and English keep their values and stored names.
  Tap(settings + "English");
  EXPECT_EQ(preferences().GetString("Language"), "english");
  EXPECT_FALSE(Find(settings + "German/Mark")->active_self());
  EXPECT_EQ(assets().language_manager()->_language, LanguageManager::Languages::english);
}

TEST_F(VisitAppTest, ManyLanguagesLeaveTheSettingsButtonsApartAndPressable) {
  const char* more[] = {"dutch", "german", "italian", "polish", "spanish"};
  for (const char* name : more) bundle().AddLanguage(name, name);
  Start();
  Step();
  WaitForSplash();
  Tap("Header:Header/Bar/Settings");
  const std::string settings = "Settings:Settings/Screen/";
  std::vector<std::string> buttons = {"French", "English", "Modes/Quality", "Modes/Performance",
                                      "Delete", "Close"};
  for (std::string name : more) {
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    buttons.push_back(name);
  }
  std::vector<Rect> areas;
  for (const std::string& button : buttons) {
    areas.push_back(Find(settings + button)->GetComponent<RectTransform>()->screen_rect());
    // Seven languages run the rows past the screen's bottom: Close is reached by scrolling.
    if (button != "Close") {
      EXPECT_TRUE(CanBePressed(settings + button)) << button;
    }
  }
  for (std::size_t a = 0; a < areas.size(); ++a) {
    for (std::size_t b = a + 1; b < areas.size(); ++b) {
      const bool apart =
          areas[a].x + areas[a].width <= areas[b].x || areas[b].x + areas[b].width <= areas[a].x ||
          areas[a].y + areas[a].height <= areas[b].y || areas[b].y + areas[b].height <= areas[a].y;
      EXPECT_TRUE(apart) << buttons[a] << " and " << buttons[b];
    }
  }
  Tap(settings + "Spanish");
  EXPECT_EQ(app().State()["language"], "spanish");
  Drag({540, 400}, {540, 1400}, 10);
  EXPECT_TRUE(CanBePressed(settings + "Close")) << "after scrolling";
}

TEST_F(MoreLanguagesAppTest, TheSystemLanguagePicksTheMatchingLanguageElseEnglish) {
  Start();
  LanguageManager* manager = assets().language_manager();
  struct Case {
    const char* system;
    const char* stored;  // the "Language" preference; empty: none
    const char* shown;
  };
  const Case cases[] = {{"German", "", "german"},       {"French", "", "french"},
                        {"Spanish", "", "english"},     {"Unknown", "", "english"},
                        {"French", "german", "german"}, {"German", "english", "english"},
                        {"German", "Deutsch", "german"}};  // a stored name no visit has
  for (const Case& c : cases) {
    system().SetSystemLanguage(c.system);
    preferences().DeleteKey("Language");
    if (*c.stored) preferences().SetString("Language", c.stored);
    manager->LoadSystemOrPreferedLanguage();
    EXPECT_EQ(manager->NameOf(manager->_language), c.shown) << c.system << " " << c.stored;
    EXPECT_EQ(Text("p1_name"), std::string(c.shown) == "german"   ? "Deutsch text"
                               : std::string(c.shown) == "french" ? "texte"
                                                                  : "text");
  }
}

TEST_F(MoreLanguagesAppTest, ACommentarySpeaksTheLanguageShown) {
  const char* clips[] = {"fr", "en", "de"};
  json commentary;
  for (std::size_t l = 0; l < 3; ++l) {
    const std::string path = std::string("sounds/") + clips[l] + ".wav";
    commentary[l == 0 ? "french" : l == 1 ? "english" : "german"] = path;
    bundle().AddFile(path, SmallBundle::Wave(1));
  }
  bundle().visit()["interest_points"][0]["introduction"]["commentary"] = commentary;
  Start();
  Step();
  WaitForSplash();
  Tap("Main:Map/Point 1");
  Step(2);
  LanguageManager* language = assets().language_manager();
  for (const char* name : {"german", "english", "french", "german"}) {
    language->LoadLanguage(*language->LanguageNamed(name));
    const json state = VisitApp::CommentaryState();
    ASSERT_TRUE(state.is_object()) << name;
    EXPECT_EQ(state["clip"], std::string("sounds/") +
                                 (std::string(name) == "german"    ? "de"
                                  : std::string(name) == "english" ? "en"
                                                                   : "fr") +
                                 ".wav")
        << name;
  }
}

}  // namespace
}  // namespace hv::test

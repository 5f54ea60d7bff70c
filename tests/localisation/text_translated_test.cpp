/*
 * Checks that labels show the text of their key and follow language changes, and that font sizes
 * follow the preferences. Labels are built with a placeholder text, then a language load on the
 * fixture's manager raises a static event that reaches them, hidden or not. The font test uses no
 * translation: it builds one scene per case and compares the resulting size.
 */
#include "localisation/text_translated.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localisation/font_sizer.h"
#include "localisation/localisation_fixture.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/text.h"

namespace hv {
namespace {

using Languages = LanguageManager::Languages;

class TextTranslatedTest : public test::LocalisationTest {
 protected:
  TextTranslatedTest() {
    PutResource("french", "title=Bienvenue\nbody=Texte\n");
    PutResource("english", "title=Welcome\nbody=Text\n");
    manager_.LoadLanguage(Languages::french);
  }

  // A scene of labels, one per key; the screen object is what a hidden screen would be.
  void BuildLabels(const std::vector<std::string>& keys, LanguageManager* manager) {
    Register("Labels", [this, keys, manager](Scene& s) {
      screen_ = s.CreateRoot("Screen");
      for (const std::string& key : keys) {
        SceneObject* label = screen_->CreateChild("Label " + key);
        // The placeholder tells the outcomes apart: it survives when there is no manager, but a
        // missing key or an unloaded language replaces it with an empty text.
        label->AddComponent<Text>()->SetText("authored");
        auto* translated = label->AddComponent<TextTranslated>();
        translated->_languageManager = manager;
        translated->_textKey = key;
        labels_.push_back(translated);
      }
    });
    Load("Labels");
  }

  SceneObject* screen_ = nullptr;
  std::vector<TextTranslated*> labels_;
};

TEST_F(TextTranslatedTest, CreationShowsTheKeyAndSettingAKeyShowsItAtOnce) {
  BuildLabels({"title", "missing"}, &manager_);
  EXPECT_EQ(labels_[0]->TextComponent()->text(), "Bienvenue");
  EXPECT_EQ(labels_[1]->TextComponent()->text(), "");

  labels_[0]->SetTextKey("body");
  EXPECT_EQ(labels_[0]->TextKey(), "body");
  EXPECT_EQ(labels_[0]->TextComponent()->text(), "Texte");
}

TEST_F(TextTranslatedTest, HiddenLabelsFollowALanguageChangeAndDestroyedOnesLeave) {
  BuildLabels({"title", "body"}, &manager_);
  screen_->SetActive(false);
  manager_.LoadLanguage(Languages::english);
  EXPECT_EQ(labels_[0]->TextComponent()->text(), "Welcome");
  EXPECT_EQ(labels_[1]->TextComponent()->text(), "Text");

  // Both labels stay subscribed while hidden. Destroying one drops its subscription within the
  // call, with no frame in between, so the next language load cannot reach a dead label.
  EXPECT_EQ(LanguageManager::OnLanguageUpdate.LiveCount(), 2u);
  screen_->child(1)->Destroy();
  EXPECT_EQ(LanguageManager::OnLanguageUpdate.LiveCount(), 1u);
  manager_.LoadLanguage(Languages::french);
  EXPECT_EQ(labels_[0]->TextComponent()->text(), "Bienvenue");
}

TEST_F(TextTranslatedTest, WithoutManagerTheAuthoredTextStaysAndEachRefreshWarns) {
  BuildLabels({"title"}, nullptr);
  EXPECT_EQ(labels_[0]->TextComponent()->text(), "authored");
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "LanguageManager was not found."));
  log().Clear();
  // The label has no manager, yet it hears this load because the event belongs to the class and
  // not to one manager. The log was cleared first, so the warning found below comes from this
  // refresh.
  manager_.LoadLanguage(Languages::english);
  EXPECT_EQ(labels_[0]->TextComponent()->text(), "authored");
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "LanguageManager was not found."));
}

TEST_F(TextTranslatedTest, NoLanguageLoadedShowsAnEmptyText) {
  manager_.ClearLanguages();
  BuildLabels({"title"}, &manager_);
  EXPECT_EQ(labels_[0]->TextComponent()->text(), "");
}

struct FontCase {
  int font_size;  // 0: no "FontSize" key
  float percentage;
  int expected;
  bool message;
};

TEST_F(TextTranslatedTest, FontSizeFromThePreferences) {
  // The authored size is 30. Setting 3 adds the percentage, 30 * 1.25 = 37.5, shown as 37; setting
  // 1 subtracts it, 30 * 0.75 = 22.5, shown as 22; setting 2 ignores it. A missing key, an unknown
  // setting or a result too large for an int keeps 30 and logs the message.
  const std::vector<FontCase> cases = {
      {3, 25, 37, false}, {1, 25, 22, false}, {2, 25, 30, false},   {2, 90, 30, false},
      {0, 25, 30, true},  {4, 25, 30, true},  {3, 1e30f, 30, true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const FontCase& c = cases[i];
    SCOPED_TRACE("FontSize " + std::to_string(c.font_size) + ", " + std::to_string(c.percentage) +
                 "%");
    // Preferences outlive each round, so without this the case with no key would see the size of
    // the one before.
    preferences_.DeleteKey("FontSize");
    if (c.font_size != 0) preferences_.SetInt("FontSize", c.font_size);
    preferences_.SetFloat("FontPercentage", c.percentage);
    log().Clear();

    const std::string scene = "Sized " + std::to_string(i);
    Text* text = nullptr;
    SceneObject* object = nullptr;
    Register(scene, [&](Scene& s) {
      object = s.CreateRoot("Label");
      text = object->AddComponent<Text>();
      text->SetFontSize(30);
      object->AddComponent<FontSizer>();
    });
    Load(scene);
    EXPECT_EQ(text->font_size(), c.expected);
    EXPECT_EQ(log().Contains(LogLevel::Info, "Something went wrong with the font size"), c.message);

    // Every activation starts again from the authored size.
    object->SetActive(false);
    object->SetActive(true);
    // Scaling the already scaled size would show here: 37 * 1.25 is 46.25, not 37.
    EXPECT_EQ(text->font_size(), c.expected);
  }
}

}  // namespace
}  // namespace hv

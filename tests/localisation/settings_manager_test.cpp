#include "localisation/settings_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/save_manager.h"
#include "localisation/localisation_fixture.h"
#include "localisation/text_translated.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/toggle.h"
#include "ui/display_preferences.h"

namespace hv {
namespace {

using Languages = LanguageManager::Languages;

// The "Settings" scene: its screen under the root's first child, hidden until opened.
class SettingsManagerTest : public test::LocalisationTest {
 protected:
  SettingsManagerTest() {
    PutResource("french", "title=Paramètres\n");
    PutResource("english", "title=Settings\n");
    manager_.LoadLanguage(Languages::french);
    Register("Settings", [this](Scene& s) {
      SceneObject* root = s.CreateRoot("Settings root");
      screen_ = root->CreateChild("Screen", false);
      for (const char* name : {"French", "English"}) {
        SceneObject* button = screen_->CreateChild(name);
        button->CreateChild("Mark");
        buttons_.push_back(button);
      }
      SceneObject* label = screen_->CreateChild("Title");
      title_ = label->AddComponent<Text>();
      auto* translated = label->AddComponent<TextTranslated>();
      translated->_languageManager = &manager_;
      translated->_textKey = "title";
      battery_ = screen_->CreateChild("Battery")->AddComponent<Toggle>();
      quality_ = screen_->CreateChild("Quality")->AddComponent<Toggle>();
      // A control bound to the mode, as the screen's authoring does.
      quality_->AddListener([this](bool on) { settings_->ToggleQualityMode(on); });
      save_panel_ = screen_->CreateChild("Save panel", false);
      size_value_ = screen_->CreateChild("Text size")->AddComponent<Text>();
      motion_ = screen_->CreateChild("Reduce motion")->AddComponent<Toggle>();
      motion_->AddListener([this](bool on) { settings_->ToggleReduceMotion(on); });

      settings_ = screen_->AddComponent<SettingsManager>();
      settings_->_languageManager = &manager_;
      settings_->_languageButtonList = {buttons_[0], buttons_[1]};
      settings_->_savePanel = save_panel_;
      settings_->_batteryToggle = battery_;
      settings_->_qualityToggle = quality_;
      settings_->_textSizeValue = size_value_;
      settings_->_reduceMotionToggle = motion_;
    });
    Load("Settings");
  }

  void Open() { screen_->SetActive(true); }
  void Close() { screen_->SetActive(false); }
  bool Marked(int index) const {
    return buttons_[static_cast<std::size_t>(index)]->child(0)->active_self();
  }
  int FrameRate() { return engine().clock().target_frame_rate(); }

  SceneObject* screen_ = nullptr;
  std::vector<SceneObject*> buttons_;
  Text* title_ = nullptr;
  Toggle* battery_ = nullptr;
  Toggle* quality_ = nullptr;
  SceneObject* save_panel_ = nullptr;
  Text* size_value_ = nullptr;
  Toggle* motion_ = nullptr;
  SettingsManager* settings_ = nullptr;
};

// With no stored mode, opening marks battery but neither changes the frame rate nor writes the
// key. Turning quality on then goes through the toggle's listener to ToggleQualityMode(true),
// which sets 60 and stores 1.
TEST_F(SettingsManagerTest, FirstOpeningMarksBatteryAndChoosingQualityIsKept) {
  const int authored_rate = FrameRate();
  Open();
  EXPECT_TRUE(battery_->is_on());
  EXPECT_FALSE(quality_->is_on());
  EXPECT_EQ(FrameRate(), authored_rate);
  EXPECT_FALSE(preferences_.HasKey("QualityMode"));
  EXPECT_TRUE(Marked(0));
  EXPECT_FALSE(Marked(1));

  quality_->SetIsOn(true);
  EXPECT_EQ(FrameRate(), 60);
  EXPECT_EQ(preferences_.GetInt("QualityMode", -1), 1);
  EXPECT_TRUE(log().Contains(LogLevel::Info, "QUALITY"));

  Close();
  // Rate and toggles are put in the wrong state, without notifying, so that the listener stores
  // nothing. Reopening can then pass only by reading the preference, and the single QUALITY line
  // shows that the mode is not applied a second time through the listener.
  engine().clock().SetTargetFrameRate(-1);
  battery_->SetIsOnWithoutNotify(true);
  quality_->SetIsOnWithoutNotify(false);
  log().Clear();
  Open();
  EXPECT_TRUE(quality_->is_on());
  EXPECT_FALSE(battery_->is_on());
  EXPECT_EQ(FrameRate(), 60);
  EXPECT_EQ(log().Lines(), (std::vector<std::string>{"[info] QUALITY"}));
}

TEST_F(SettingsManagerTest, StoredPerformanceModeIsAppliedAtEachOpening) {
  // A stored 0 is not the same as a missing key: it sets 30 on opening, where a missing key leaves
  // the rate alone. The -1 default passed to GetInt keeps the two apart.
  preferences_.SetInt("QualityMode", 0);
  Open();
  EXPECT_EQ(FrameRate(), 30);
  EXPECT_TRUE(battery_->is_on());
  EXPECT_FALSE(quality_->is_on());
  EXPECT_EQ(preferences_.GetInt("QualityMode", -1), 0);
  EXPECT_TRUE(log().Contains(LogLevel::Info, "PERF"));

  settings_->ToggleQualityMode(true);
  EXPECT_EQ(FrameRate(), 60);
  settings_->ToggleQualityMode(false);
  EXPECT_EQ(FrameRate(), 30);
  EXPECT_EQ(preferences_.GetInt("QualityMode", -1), 0);
}

TEST_F(SettingsManagerTest, ChoosingALanguageSwitchesTextsMarksAndPreference) {
  Open();
  EXPECT_EQ(title_->text(), "Paramètres");
  settings_->ChangeLanguage(static_cast<int>(Languages::english));
  EXPECT_EQ(title_->text(), "Settings");
  EXPECT_FALSE(Marked(0));
  EXPECT_TRUE(Marked(1));
  EXPECT_EQ(preferences_.GetString("Language"), "english");

  // The next start reads the preference, whatever the system says.
  system_.SetSystemLanguage("French");
  manager_.LoadSystemOrPreferedLanguage();
  EXPECT_EQ(manager_._language, Languages::english);
}

TEST_F(SettingsManagerTest, ALanguageThatFailsKeepsThePreviousOneMarkedAndStored) {
  // The fixture has already loaded French, and no downloaded copy of English exists, so the coming
  // switch finds no file in either folder.
  std::filesystem::remove(root_.path() / "resources" / "Languages" / "english.txt");
  Open();
  settings_->ChangeLanguage(static_cast<int>(Languages::english));
  EXPECT_TRUE(log().Contains(LogLevel::Error, "No language file for ENGLISH"));
  EXPECT_EQ(title_->text(), "Paramètres");
  EXPECT_TRUE(Marked(0));
  EXPECT_FALSE(Marked(1));
  EXPECT_EQ(preferences_.GetString("Language"), "french");
}

TEST_F(SettingsManagerTest, TheTextSizeStepsFromTheSystemsAndMotionIsChosenOverIt) {
  system_.SetSystemTextScale(1.1f);
  system_.SetSystemReducesMotion(true);
  Open();
  EXPECT_EQ(size_value_->text(), "110\u202F%");
  EXPECT_TRUE(motion_->is_on()) << "the system's choice, shown";
  EXPECT_FALSE(preferences_.HasKey(DisplayPreferences::kTextSizeKey)) << "nothing chosen yet";

  settings_->ChangeTextSize(true);
  EXPECT_EQ(size_value_->text(), "125\u202F%");
  EXPECT_FLOAT_EQ(Text::text_scale(), 1.25f);
  EXPECT_EQ(preferences_.GetInt(DisplayPreferences::kTextSizeKey, -1), 125);
  for (int i = 0; i < 5; ++i) settings_->ChangeTextSize(true);
  EXPECT_EQ(size_value_->text(), "200\u202F%");
  settings_->ChangeTextSize(false);
  EXPECT_EQ(preferences_.GetInt(DisplayPreferences::kTextSizeKey, -1), 175);
  EXPECT_TRUE(log().Contains(LogLevel::Info, "TEXT_SIZE 175"));

  motion_->SetIsOn(false);
  EXPECT_EQ(preferences_.GetInt(DisplayPreferences::kReduceMotionKey, -1), 0);
  EXPECT_FALSE(DisplayPreferences::motion_reduced());
  // The system changing its mind later does not undo the visitor's choices.
  system_.SetSystemTextScale(2);
  Close();
  Open();
  EXPECT_EQ(size_value_->text(), "175\u202F%");
  EXPECT_FALSE(motion_->is_on());

  preferences_.DeleteKey(DisplayPreferences::kTextSizeKey);
  preferences_.DeleteKey(DisplayPreferences::kReduceMotionKey);
  system_.SetSystemTextScale(1);
  system_.SetSystemReducesMotion(false);
  DisplayPreferences::Apply();
}

TEST_F(SettingsManagerTest, LeavingClosesTheDeletionPanel) {
  Open();
  save_panel_->SetActive(true);
  Close();
  // The panel's own flag is checked, and again after reopening, because a panel hidden merely
  // along with its parent would come back with the screen.
  EXPECT_FALSE(save_panel_->active_self());
  Open();
  EXPECT_FALSE(save_panel_->active_self());
}

TEST_F(SettingsManagerTest, EraseButtonDeletesTheProgressThroughTheSaveManager) {
  settings_->DeleteSave();
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "no SaveManager"));

  Write(DataDir() / "save.txt", R"({"_interestPoints":[]})");
  Register("Main", [](Scene& s) { s.CreateRoot("Keeper")->AddComponent<SaveManager>(); });
  // settings_ is used again after this load, so the test relies on the Settings scene staying
  // loaded beside Main.
  Load("Main");
  int deleted = 0;
  SaveManager::_onSaveDeleted.Subscribe(nullptr, 1, [&] { ++deleted; });
  Open();
  settings_->DeleteSave();
  // The event is static and its handler refers to the local counter, so it has to be removed,
  // under the same owner and number, before the test returns.
  SaveManager::_onSaveDeleted.Unsubscribe(nullptr, 1);
  EXPECT_EQ(deleted, 1);
  EXPECT_FALSE(std::filesystem::exists(DataDir() / "save.txt"));
}

}  // namespace
}  // namespace hv

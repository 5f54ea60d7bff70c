#include "ui/display_preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/backends/headless/headless_preference_store.h"
#include "platform/backends/headless/headless_system_info.h"
#include "platform/system/scoped_service.h"
#include "platform/toolkit/text.h"

namespace hv {
namespace {

// The preferences and the system of one device; what was put in force is taken back after.
class DisplayPreferencesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    preferences_.DeleteKey(DisplayPreferences::kTextSizeKey);
    preferences_.DeleteKey(DisplayPreferences::kReduceMotionKey);
    system_.SetSystemTextScale(1);
    system_.SetSystemReducesMotion(false);
    DisplayPreferences::Apply();
  }

  HeadlessPreferenceStore preferences_;
  HeadlessSystemInfo system_;
  ScopedService<PreferenceStore> scoped_preferences_{&preferences_};
  ScopedService<SystemInfo> scoped_system_{&system_};
};

// What was stored: nothing, an integer, or a value of another type (a hand-edited file).
struct Stored {
  std::optional<int> integer;
  const char* text = nullptr;
};

TEST_F(DisplayPreferencesTest, TheTextSizeIsTheStoredChoiceElseTheSystemsWithinRange) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    float system;
    Stored stored;
    int percent;
  };
  const Case cases[] = {
      {"nothing anywhere", 1, {}, 100},
      {"the system's scale", 1.5f, {}, 150},
      {"the system's scale off the steps", 1.1f, {}, 110},
      {"a system larger than the app goes", 3, {}, 200},
      {"a system smaller than designed", 0.8f, {}, 100},
      {"a system that says nothing sensible", nan, {}, 100},
      {"a choice beats the system", 1.5f, {125}, 125},
      {"a choice of the designed size beats a larger system", 2, {100}, 100},
      {"a stored size past the top", 1, {500}, 200},
      {"a stored size under the bottom", 1.5f, {50}, 100},
      {"a stored text is no choice", 1.5f, {std::nullopt, "huge"}, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    system_.SetSystemTextScale(c.system);
    preferences_.DeleteKey(DisplayPreferences::kTextSizeKey);
    if (c.stored.integer) preferences_.SetInt(DisplayPreferences::kTextSizeKey, *c.stored.integer);
    if (c.stored.text) preferences_.SetString(DisplayPreferences::kTextSizeKey, c.stored.text);
    EXPECT_EQ(DisplayPreferences::TextPercent(), c.percent);
    DisplayPreferences::Apply();
    EXPECT_FLOAT_EQ(Text::text_scale(), static_cast<float>(c.percent) / 100);
  }
}

TEST_F(DisplayPreferencesTest, ReducedMotionIsTheStoredChoiceElseTheSystems) {
  struct Case {
    const char* what;
    bool system;
    Stored stored;
    bool reduced;
  };
  const Case cases[] = {
      {"nothing anywhere", false, {}, false},
      {"the system asks for less", true, {}, true},
      {"motion chosen back on", true, {0}, false},
      {"less motion chosen", false, {1}, true},
      {"an unknown stored value is no choice", true, {7}, true},
      {"a stored text is no choice", true, {std::nullopt, "yes"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    system_.SetSystemReducesMotion(c.system);
    preferences_.DeleteKey(DisplayPreferences::kReduceMotionKey);
    if (c.stored.integer) {
      preferences_.SetInt(DisplayPreferences::kReduceMotionKey, *c.stored.integer);
    }
    if (c.stored.text) preferences_.SetString(DisplayPreferences::kReduceMotionKey, c.stored.text);
    EXPECT_EQ(DisplayPreferences::ReduceMotion(), c.reduced);
    DisplayPreferences::Apply();
    EXPECT_EQ(DisplayPreferences::motion_reduced(), c.reduced);
    EXPECT_FLOAT_EQ(DisplayPreferences::FadeSeconds(1), c.reduced ? 0.1f : 1);
    EXPECT_FLOAT_EQ(DisplayPreferences::FadeSeconds(0.05f), 0.05f) << "a short fade stays short";
    EXPECT_FLOAT_EQ(DisplayPreferences::FlightSeconds(8), c.reduced ? 32 : 8);
  }
}

TEST_F(DisplayPreferencesTest, ChoosingStoresAndAppliesAtOnce) {
  system_.SetSystemTextScale(1.5f);
  DisplayPreferences::SetTextPercent(175);
  EXPECT_EQ(preferences_.GetInt(DisplayPreferences::kTextSizeKey, -1), 175);
  EXPECT_FLOAT_EQ(Text::text_scale(), 1.75f);
  DisplayPreferences::SetTextPercent(250);
  EXPECT_EQ(preferences_.GetInt(DisplayPreferences::kTextSizeKey, -1), 200);

  system_.SetSystemReducesMotion(true);
  DisplayPreferences::SetReduceMotion(false);
  EXPECT_EQ(preferences_.GetInt(DisplayPreferences::kReduceMotionKey, -1), 0);
  EXPECT_FALSE(DisplayPreferences::motion_reduced());
}

TEST_F(DisplayPreferencesTest, ASizeStepsOntoTheGridOfQuarters) {
  struct Case {
    int from;
    bool larger;
    int to;
  };
  const Case cases[] = {
      {100, true, 125},  {175, true, 200}, {200, true, 200},  {125, false, 100},
      {100, false, 100}, {110, true, 125}, {110, false, 100}, {190, false, 175},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DisplayPreferences::NextTextPercent(c.from, c.larger), c.to)
        << c.from << (c.larger ? " larger" : " smaller");
  }
}

}  // namespace
}  // namespace hv

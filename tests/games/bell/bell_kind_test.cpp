#include "games/bell/kind/bell_kind.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "games/kind_reading.h"

namespace hv {
namespace {

using nlohmann::json;

json ValidBell() {
  return {{"introduction_key", "b_intro"},
          {"end_key", "b_end"},
          {"swipe_key", "b_swipe"},
          {"restart_key", "b_restart"},
          {"sound", "sounds/bell.wav"},
          {"force_per_pixel", 0.002},
          {"notes", {"n/1.png", "n/2.png", "n/3.png", "n/4.png"}},
          {"note_colour", "#33333380"},
          {"rung_colour", "#FFCC00"}};
}

// `out` may stay null when only the problems matter; the success test passes a pointer to get the
// parsed parameters as well.
BundleProblems Read(const json& parameters, std::shared_ptr<const GameParameters>* out = nullptr) {
  return test::ReadKindParameters(BellKind::Instance(), parameters, out);
}

TEST(BellKindTest, ReadsTheSoundForceNotesAndColours) {
  std::shared_ptr<const GameParameters> read;
  ASSERT_TRUE(Read(ValidBell(), &read).empty());
  const auto& bell = dynamic_cast<const BellParameters&>(*read);
  EXPECT_DOUBLE_EQ(bell.force_per_pixel, 0.002);
  EXPECT_EQ(bell.notes.size(), 4u);
  // CC is 204, and 204 / 255 = 0.8; a colour written without alpha digits reads as opaque.
  EXPECT_EQ(bell.rung_colour, (Color{1, 0.8f, 0, 1}));
  const auto sounds = BellKind::Instance().Sounds(bell);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].value, "sounds/bell.wav");
  EXPECT_EQ(sounds[0].path, "sound");
  EXPECT_EQ(BellKind::Instance().Pictures(bell).size(), 4u);
  EXPECT_EQ(BellKind::Instance().TextKeys(bell).size(), 4u);
}

// Parameters of another kind (a game edited in code after it was read) name no sound, rather
// than being read as a bell's.
TEST(BellKindTest, ParametersOfAnotherKindListNoSoundOrPicture) {
  struct OtherKindParameters : GameParameters {
    int only_member = 7;
  };
  const OtherKindParameters other;
  EXPECT_TRUE(BellKind::Instance().Sounds(other).empty());
  EXPECT_TRUE(BellKind::Instance().Pictures(other).empty());
}

TEST(BellKindTest, ReportsEachFaultWithItsPath) {
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    const char* path;
    const char* message;
  };
  // Each entry spoils a single member so that one problem is expected; erasing index 3 of the four
  // notes, for example, leaves three.
  const Case cases[] = {
      {"three notes", [](json& p) { p["notes"].erase(3); }, "game.parameters.notes",
       "needs a note for each of the 4 rings, has 3"},
      {"no force", [](json& p) { p["force_per_pixel"] = 0; }, "game.parameters.force_per_pixel",
       "outside"},
      {"a sound outside the bundle", [](json& p) { p["sound"] = "/etc/bell.wav"; },
       "game.parameters.sound", "not a path inside the bundle"},
      {"no sound", [](json& p) { p.erase("sound"); }, "game.parameters.sound", "is missing"},
      {"a colour in words", [](json& p) { p["rung_colour"] = "gold"; },
       "game.parameters.rung_colour", "#RRGGBB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json parameters = ValidBell();
    c.spoil(parameters);
    test::ExpectOneProblem(Read(parameters), c.path, c.message);
  }
}

}  // namespace
}  // namespace hv

#include "games/selfie/kind/selfie_kind.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "authoring/bundle/bundle_json_object.h"
#include "games/kind_reading.h"

namespace hv {
namespace {

// Where the parameters are said to stand in the visit. The expected problem paths are built from
// it, for example `interest_points[0].game.parameters.overlays[1]`.
constexpr const char* kAt = "interest_points[0].game.parameters";

// The nested braces rely on nlohmann's rule that a list becomes an object when its elements are
// pairs beginning with a string. The two overlays are plain strings, so they stay an array. The
// upper-case `.PNG` shows that the extension's case does not matter.
nlohmann::json Good() {
  return {{"introduction_key", "intro"},
          {"end_key", "end"},
          {"switch_key", "switch"},
          {"shutter_key", "shutter"},
          {"share_key", "share"},
          {"save_key", "save"},
          {"close_key", "close"},
          {"saved_key", "saved"},
          {"overlays", {"pictures/a.png", "pictures/b.PNG"}}};
}

// Returns the problems and hands the parameters over through `out` when it is given. Unknown
// members are reported after the kind has read its own, so a misspelt name is found as well as a
// missing one.
BundleProblems Read(const nlohmann::json& parameters,
                    std::shared_ptr<const GameParameters>* out = nullptr) {
  BundleProblems problems;
  BundleJsonObject object(&parameters, kAt, "visit.json", problems);
  std::shared_ptr<const GameParameters> read = SelfieKind::Instance().Read(object);
  object.ReportUnknownMembers();
  if (out) *out = read;
  return problems;
}

TEST(SelfieKindTest, ReadsTheTextsAndTheOverlaysInTheirOrderAndListsThemForTheCheck) {
  std::shared_ptr<const GameParameters> read;
  EXPECT_TRUE(Read(Good(), &read).empty());
  const auto& selfie = static_cast<const SelfieParameters&>(*read);
  EXPECT_EQ(selfie.overlays, (std::vector<std::string>{"pictures/a.png", "pictures/b.PNG"}));
  EXPECT_EQ(selfie.saved_key, "saved");
  const std::vector<GameParameterUse> pictures = SelfieKind::Instance().Pictures(selfie);
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[1].value, "pictures/b.PNG");
  // Paths in these lists are relative to the parameters: they lack the `kAt` prefix that problem
  // paths carry.
  EXPECT_EQ(pictures[1].path, "overlays[1]");
  const std::vector<GameParameterUse> keys = SelfieKind::Instance().TextKeys(selfie);
  ASSERT_EQ(keys.size(), 8u);
  // The keys come in the order used in Good, so index 3 is the fourth text, the shutter's.
  EXPECT_EQ(keys[3].value, "shutter");
  EXPECT_EQ(keys[3].path, "shutter_key");
}

// One way to damage valid parameters, with the single problem it must cause.
struct BadCase {
  const char* name;
  std::function<void(nlohmann::json&)> spoil;
  std::string path;
  std::string message_part;
};

TEST(SelfieKindTest, EachFaultIsReportedWithItsPath) {
  const std::string at = kAt;
  const BadCase cases[] = {
      {"no overlays", [](nlohmann::json& p) { p.erase("overlays"); }, at + ".overlays", "missing"},
      {"empty overlays", [](nlohmann::json& p) { p["overlays"] = nlohmann::json::array(); },
       at + ".overlays", "needs 1 to 6 overlay pictures, has 0"},
      {"too many overlays",
       [](nlohmann::json& p) { p["overlays"] = std::vector<std::string>(7, "pictures/a.png"); },
       at + ".overlays", "has 7"},
      {"an overlay that is no path", [](nlohmann::json& p) { p["overlays"][1] = 3; },
       at + ".overlays[1]", "must be a picture path"},
      {"an overlay outside the bundle", [](nlohmann::json& p) { p["overlays"][0] = "../x.png"; },
       at + ".overlays[0]", "not a path inside the bundle"},
      {"a missing text", [](nlohmann::json& p) { p.erase("saved_key"); }, at + ".saved_key",
       "missing"},
      {"a misspelt member", [](nlohmann::json& p) { p["overlay"] = p["overlays"]; },
       at + ".overlay", ""},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::json parameters = Good();
    c.spoil(parameters);
    test::ExpectOneProblem(Read(parameters), c.path, c.message_part);
  }
}

}  // namespace
}  // namespace hv

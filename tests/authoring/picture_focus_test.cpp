#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle_fixture.h"
#include "authoring/visit_app_fixture.h"
#include "platform/render/screen.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/rect_transform.h"

namespace hv::test {
namespace {

using nlohmann::json;

LoadedBundle LoadFromFolder(const SmallBundle& bundle) {
  TemporaryFolder folder;
  bundle.WriteTo(folder);
  return BundleLoader::Load(DirectoryBundleFiles(folder.path()));
}

// Where each focus member sits in visit.json, and where the loaded bundle keeps it.
struct FocusMember {
  const char* path;
  std::function<json&(json&)> object;
  const char* key;
  std::function<Vector2(const VisitBundle&)> loaded;
};

const std::vector<FocusMember>& FocusMembers() {
  static const std::vector<FocusMember> members = {
      {"splash.focus", [](json& v) -> json& { return v["splash"]; }, "focus",
       [](const VisitBundle& b) { return b.splash.focus; }},
      {"map.focus", [](json& v) -> json& { return v["map"]; }, "focus",
       [](const VisitBundle& b) { return b.map.focus; }},
      {"interest_points[0].introduction.background_focus",
       [](json& v) -> json& { return v["interest_points"][0]["introduction"]; }, "background_focus",
       [](const VisitBundle& b) { return b.interest_points[0].introduction->background_focus; }},
  };
  return members;
}

TEST(PictureFocusTest, EachFocusReadsAsGivenAndIsTheCentreWhenLeftOut) {
  const LoadedBundle plain = LoadFromFolder(SmallBundle());
  ASSERT_TRUE(plain.ok()) << Describe(plain.problems);
  for (const FocusMember& member : FocusMembers()) {
    SCOPED_TRACE(member.path);
    EXPECT_EQ(member.loaded(plain.bundle), (Vector2{0.5f, 0.5f}));
    SmallBundle bundle;
    member.object(bundle.visit())[member.key] = {0.25, 0.0};
    const LoadedBundle loaded = LoadFromFolder(bundle);
    ASSERT_TRUE(loaded.ok()) << Describe(loaded.problems);
    EXPECT_EQ(member.loaded(loaded.bundle), (Vector2{0.25f, 0.0f}));
  }
}

TEST(PictureFocusTest, AFocusOffThePictureOrNotAPointIsReportedWithItsPath) {
  struct Case {
    const char* what;
    json value;
    std::string message;  // a part of the message
  };
  const std::vector<Case> cases = {
      {"beyond the right edge", {1.5, 0.5}, "must lie on the picture"},
      {"above the top", {0.5, -0.1}, "must lie on the picture"},
      {"pixels rather than fractions", {540, 300}, "must lie on the picture"},
      {"one number", {0.5}, "must be a point [x, y]"},
      {"a word", "top", "must be a point [x, y]"},
  };
  for (const FocusMember& member : FocusMembers()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(member.path) + ": " + c.what);
      SmallBundle bundle;
      member.object(bundle.visit())[member.key] = c.value;
      const LoadedBundle loaded = LoadFromFolder(bundle);
      ASSERT_EQ(loaded.problems.size(), 1u) << Describe(loaded.problems);
      EXPECT_EQ(loaded.problems[0].file, "visit.json");
      EXPECT_EQ(loaded.problems[0].path, member.path);
      EXPECT_NE(loaded.problems[0].message.find(c.message), std::string::npos)
          << loaded.problems[0].message;
    }
  }
}

// The small bundle with tall pictures for the map and the background, which a screen crops at
// the top and bottom.
class PictureFocusAppTest : public VisitAppTest {
 protected:
  void StartWithTallPictures(int screen_width, int screen_height) {
    Screen::SetPixelSize(screen_width, screen_height);
    bundle().AddFile("pictures/tall.png", SmallBundle::Png(40, 200));
    bundle().visit()["map"]["picture"] = "pictures/tall.png";
    bundle().visit()["interest_points"][0]["introduction"]["background"] = "pictures/tall.png";
    Start();
    WaitForSplash();
    Step(2);
  }
};

TEST_F(PictureFocusAppTest, AMapFocusedAtItsTopKeepsItsTopWholeOnATallPhone) {
  bundle().visit()["map"]["focus"] = {0.5, 0.05};
  StartWithTallPictures(1080, 2340);
  const Rect area = RectOf("Main:Map/Area");
  const Rect shown = RectOf("Main:Map/Area/Picture");
  ASSERT_GT(shown.height, area.height) << "the tall map is cropped at the top and bottom";
  EXPECT_NEAR(shown.y + shown.height, area.y + area.height, 0.5f)
      << "its top row is at the top of the area";
  EXPECT_NEAR(shown.x, area.x, 0.5f);
  EXPECT_NEAR(shown.width, area.width, 0.5f);
}

TEST_F(PictureFocusAppTest, TheMapIsCroppedEquallyFromBothEndsWithoutAFocus) {
  StartWithTallPictures(1080, 2340);
  const Rect area = RectOf("Main:Map/Area");
  const Rect shown = RectOf("Main:Map/Area/Picture");
  ASSERT_GT(shown.height, area.height);
  EXPECT_NEAR(shown.y + shown.height / 2, area.y + area.height / 2, 0.5f);
}

TEST_F(PictureFocusAppTest, TheIntroductionsBackgroundCropKeepsItsFocusFromTheBundle) {
  bundle().visit()["interest_points"][0]["introduction"]["background_focus"] = {0.5, 0.1};
  StartWithTallPictures(1080, 2340);
  Tap("Main:Map/Point 1");
  Step(2);
  ASSERT_TRUE(Shown("Introduction"));
  auto* background = Find("Introduction:Introduction/Screen/Background")->GetComponent<Image>();
  ASSERT_TRUE(background->cover_area());
  // Counted from the bottom on the screen: 0.1 from the picture's top is 0.9 from its bottom.
  EXPECT_NEAR(background->cover_focus().x, 0.5f, 1e-6f);
  EXPECT_NEAR(background->cover_focus().y, 0.9f, 1e-6f);
}

}  // namespace
}  // namespace hv::test

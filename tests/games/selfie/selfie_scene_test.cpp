#include <gtest/gtest.h>

#include <memory>

#include "authoring/bundle_loader.h"
#include "authoring/demo_bundle.h"
#include "authoring/picture_decoder.h"
#include "authoring/visit_assets.h"
#include "authoring/visit_resource_store.h"
#include "camera/device_camera_controller.h"
#include "content/interest_point.h"
#include "games/selfie/kind/selfie_kind.h"
#include "games/selfie/selfie_fixture.h"
#include "platform/backends/desktop/offscreen_screen_capture.h"
#include "platform/backends/headless/headless_camera_feeds.h"
#include "platform/backends/headless/headless_permission_requester.h"
#include "platform/backends/headless/headless_pointer.h"
#include "platform/backends/headless/headless_preference_store.h"
#include "platform/backends/headless/headless_system_info.h"
#include "platform/toolkit/element_inspector.h"
#include "platform/toolkit/text.h"

namespace hv {
namespace {

constexpr const char* kScene = "Selfie Belfry Square";

// The demo's selfie game, its scene built alone through its kind, on headless services.
class SelfieSceneTest : public test::WorldTest {
 protected:
  SelfieSceneTest() {
    engine().AddFrameService(&feeds);
    loaded_ = BundleLoader::Load(DemoBundleFiles());
    EXPECT_TRUE(loaded_.ok());
    assets_ = VisitAssets::Make(loaded_.bundle, DemoBundleFiles(), engine());
    for (std::size_t i = 0; i < loaded_.bundle.interest_points.size(); ++i) {
      const BundleInterestPoint& point = loaded_.bundle.interest_points[i];
      if (point.game && point.game->kind == "selfie") {
        game_ = &*point.game;
        content = assets_->interest_points()[i]->_contentGame.get();
      }
    }
    EXPECT_NE(game_, nullptr);
    Register(kScene,
             [this](Scene& s) { SelfieKind::Instance().BuildScene(s, *assets_, *game_, content); });
  }
  // Loads the scene, taking its photographs with `photographer`, and lets the feed start.
  void Start(ScreenCapture* photographer) {
    scoped_capture_ = std::make_unique<ScopedService<ScreenCapture>>(photographer);
    Load(kScene);
    Step();
  }
  void TearDown() override {
    pointer_.reset();
    test::WorldTest::TearDown();
    scoped_capture_.reset();
  }

  SceneObject* Find(const std::string& path) {
    return ElementInspector(scenes()).Find(std::string(kScene) + ":" + kScene + "/Screen/" + path);
  }
  void Tap(const std::string& path) {
    SceneObject* object = Find(path);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(ElementInspector(scenes()).CanBePressed(*object)) << path << " cannot be pressed";
    pointer_->Press(object->GetComponent<RectTransform>()->screen_rect().center());
    Step();
    pointer_->Release();
    Step();
  }
  bool Shown(const std::string& path) {
    SceneObject* object = Find(path);
    return object && ElementInspector::IsVisible(*object);
  }

  test::TempFolder folder;
  DesktopDataFolder data{folder.path().string()};
  ScopedService<DataFolder> scoped_data{&data};
  VisitResourceStore resources{DemoBundleFiles()};
  ScopedService<ResourceStore> scoped_resources{&resources};
  HeadlessPreferenceStore preferences;
  ScopedService<PreferenceStore> scoped_preferences{&preferences};
  HeadlessSystemInfo system;
  ScopedService<SystemInfo> scoped_system{&system};
  HeadlessCameraFeeds feeds;
  ScopedService<CameraFeeds> scoped_feeds{&feeds};
  HeadlessPermissionRequester permission;
  ScopedService<PermissionRequester> scoped_permission{&permission};
  test::PaintingCapture capture;
  // EGL is opened only by a test that photographs through it.
  OffscreenScreenCapture offscreen;
  HeadlessPhotoGallery gallery;
  ScopedService<PhotoGallery> scoped_gallery{&gallery};
  HeadlessShareSheet share;
  ScopedService<ShareSheet> scoped_share{&share};
  std::unique_ptr<HeadlessPointer> pointer_ = std::make_unique<HeadlessPointer>(engine());
  ContentGame* content = nullptr;

 private:
  LoadedBundle loaded_;
  std::unique_ptr<VisitAssets> assets_;
  const BundleGame* game_ = nullptr;
  std::unique_ptr<ScopedService<ScreenCapture>> scoped_capture_;
};

TEST_F(SelfieSceneTest, TheRoadFromTheIntroductionThroughAPhotographItsSaveAndItsClosing) {
  Start(&capture);
  EXPECT_TRUE(Shown("Introduction"));
  EXPECT_FALSE(Shown("Preview"));
  auto* overlay = Find("Viewfinder/Overlay")->GetComponent<Image>();
  const Sprite* first = overlay->sprite();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "pictures/selfie/frame.png");
  Tap("Introduction/Start");

  // The camera started with the scene and shows its feed.
  auto* controller = Find("Viewfinder/Frame/Feed")->GetComponent<DeviceCameraController>();
  EXPECT_TRUE(controller->IsInit());
  EXPECT_EQ(Find("Viewfinder/Frame/Feed")->GetComponent<RawImage>()->texture(),
            controller->BackCameraTexture());

  Tap("Overlays/Overlay 3");
  EXPECT_EQ(overlay->sprite()->name(), "pictures/selfie/crown.png");
  Tap("Switch");
  EXPECT_EQ(controller->ActiveCameraTexture(), controller->FrontCameraTexture());

  Tap("Shutter");
  EXPECT_TRUE(content->IsCompleted());
  EXPECT_TRUE(Shown("Preview"));
  EXPECT_TRUE(std::filesystem::exists(folder / "selfie.jpg"));
  // The preview covers the controls.
  EXPECT_FALSE(ElementInspector(scenes()).CanBePressed(*Find("Shutter")));

  Tap("Preview/Save");
  EXPECT_EQ(gallery.pictures().size(), 1u);
  Step(30);
  EXPECT_FLOAT_EQ(Find("Preview/Saved")->GetComponent<ElementGroup>()->alpha(), 1);
  Tap("Preview/Share");
  EXPECT_EQ(share.shared().size(), 1u);
  Tap("Preview/Close");
  EXPECT_FALSE(Shown("Preview"));
  EXPECT_TRUE(Shown("End"));
}

struct Rgb {
  int r, g, b;
};

Rgb At(const DecodedPicture& picture, int x, int y_from_top) {
  const std::uint8_t* p =
      picture.rgba.data() + (static_cast<std::size_t>(y_from_top) * picture.width + x) * 4;
  return {p[0], p[1], p[2]};
}

TEST_F(SelfieSceneTest, ThePhotographIsAJpegOfTheScreenWithTheOverlayOverTheCameraPicture) {
  Start(&offscreen);
  Tap("Introduction/Start");
  Step(3);
  Tap("Shutter");
  ASSERT_TRUE(content->IsCompleted()) << ::testing::PrintToString(log().Lines());

  std::string error;
  const std::optional<DecodedPicture> photo =
      PictureDecoder::Decode(test::TempFolder::Read(folder / "selfie.jpg"), error);
  ASSERT_TRUE(photo) << error;
  EXPECT_EQ(photo->width, Screen::pixel_width());
  EXPECT_EQ(photo->height, Screen::pixel_height());
  // The first overlay's gilded border, at the left edge of the game area...
  const Rgb border = At(*photo, 20, 1000);
  EXPECT_NEAR(border.r, 0xE2, 12);
  EXPECT_NEAR(border.g, 0xB3, 12);
  EXPECT_NEAR(border.b, 0x3C, 12);
  // ...and inside it the camera's test pattern: one of its eight colours, each channel full or
  // empty.
  for (int x : {300, 700}) {
    const Rgb bar = At(*photo, x, 1000);
    for (int channel : {bar.r, bar.g, bar.b}) {
      EXPECT_TRUE(channel < 25 || channel > 230)
          << x << ": " << bar.r << " " << bar.g << " " << bar.b;
    }
    EXPECT_FALSE(bar.r < 25 && bar.g < 25 && bar.b < 25) << x << ": the black backdrop";
  }
}

}  // namespace
}  // namespace hv

#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/demo_bundle.h"
#include "authoring/bundle/visit_assets.h"
#include "authoring/bundle/visit_resource_store.h"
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

namespace hv::test {

inline constexpr const char* kScene = "Selfie Belfry Square";

// The demo's selfie game, its scene built alone through its kind, on headless services.
class SelfieSceneTest : public WorldTest {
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
    WorldTest::TearDown();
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

  TempFolder folder;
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
  PaintingCapture capture;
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

}  // namespace hv::test

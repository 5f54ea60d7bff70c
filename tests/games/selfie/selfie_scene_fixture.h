#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/demo_bundle.h"
#include "authoring/bundle/visit_assets.h"
#include "camera/device_camera_controller.h"
#include "content/interest_point.h"
#include "games/selfie/kind/selfie_kind.h"
#include "games/selfie/selfie_fixture.h"
#include "platform/backends/bullet/bullet_physics_engine.h"
#include "platform/backends/desktop/offscreen_screen_capture.h"
#include "platform/backends/headless/headless_camera_feeds.h"
#include "platform/backends/headless/headless_permission_requester.h"
#include "platform/backends/headless/headless_preference_store.h"
#include "platform/backends/headless/headless_system_info.h"
#include "platform/toolkit/element_inspector.h"
#include "platform/toolkit/text.h"
#include "visit_host.h"

namespace hv::test {

inline constexpr const char* kScene = "Selfie Belfry Square";

// The demo's selfie game, its scene built alone through its kind, run by the visit host on a
// backend set of the fixture's own: headless services, the data folder in a temporary folder.
class SelfieSceneTest : public WorldTest {
 protected:
  SelfieSceneTest() {
    Register(kScene,
             [this](Scene& s) { SelfieKind::Instance().BuildScene(s, *assets_, *game_, content); });
  }
  // Runs the visit host on the fixture's backends, taking photographs with `photographer`,
  // then loads the scene and lets the feed start.
  void Start(ScreenCapture* photographer) {
    Backends backends;
    backends.system = &system;
    backends.data = &data;
    backends.preferences = &preferences;
    backends.cameras = &feeds;
    backends.camera_frames = &feeds;
    backends.permissions = &permission;
    backends.gallery = &gallery;
    backends.share = &share;
    backends.capture = photographer;
    backends.physics = [] { return std::make_unique<BulletPhysicsEngine>(); };
    host_ = std::make_unique<VisitHost>(engine(), backends, DemoBundleFiles(), script_out_);
    loaded_ = BundleLoader::Load(DemoBundleFiles());
    ASSERT_TRUE(loaded_.ok());
    assets_ = VisitAssets::Make(loaded_.bundle, DemoBundleFiles(), engine());
    for (std::size_t i = 0; i < loaded_.bundle.interest_points.size(); ++i) {
      const BundleInterestPoint& point = loaded_.bundle.interest_points[i];
      if (point.game && point.game->kind == "selfie") {
        game_ = &*point.game;
        content = assets_->interest_points()[i]->_contentGame.get();
      }
    }
    ASSERT_NE(game_, nullptr);
    Load(kScene);
    Step();
  }
  void TearDown() override {
    // The scenes go while the services are installed, the assets after the engine.
    if (host_) host_->Stop();
    WorldTest::TearDown();
    host_.reset();
  }

  SceneObject* Find(const std::string& path) {
    return ElementInspector(scenes()).Find(std::string(kScene) + ":" + kScene + "/Screen/" + path);
  }
  void Tap(const std::string& path) {
    SceneObject* object = Find(path);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(ElementInspector(scenes()).CanBePressed(*object)) << path << " cannot be pressed";
    host_->pointer().Press(object->GetComponent<RectTransform>()->screen_rect().center());
    Step();
    host_->pointer().Release();
    Step();
  }
  bool Shown(const std::string& path) {
    SceneObject* object = Find(path);
    return object && ElementInspector::IsVisible(*object);
  }

  TempFolder folder;
  PosixDataFolder data{folder.path().string()};
  HeadlessPreferenceStore preferences;
  HeadlessSystemInfo system;
  HeadlessCameraFeeds feeds;
  HeadlessPermissionRequester permission;
  PaintingCapture capture;
  // EGL is opened only by a test that photographs through it.
  OffscreenScreenCapture offscreen;
  HeadlessPhotoGallery gallery;
  HeadlessShareSheet share;
  ContentGame* content = nullptr;

 private:
  std::ostringstream script_out_;
  // Installs the backends above; goes before them.
  std::unique_ptr<VisitHost> host_;
  LoadedBundle loaded_;
  std::unique_ptr<VisitAssets> assets_;
  const BundleGame* game_ = nullptr;
};

}  // namespace hv::test

#include "visit_host.h"

#include <type_traits>

#include "authoring/bundle/bundle_fonts.h"
#include "authoring/bundle/visit_resource_store.h"
#include "authoring/scenes/visit_app.h"
#include "platform/audio/audio_output.h"
#include "platform/backends/headless/headless_overlay.h"
#include "platform/input/pointer.h"
#include "platform/input/sensors.h"
#include "platform/media/camera_feeds.h"
#include "platform/media/permission_requester.h"
#include "platform/media/photo_gallery.h"
#include "platform/media/screen_capture.h"
#include "platform/media/share_sheet.h"
#include "platform/net/http_client.h"
#include "platform/physics/null_physics_engine.h"
#include "platform/physics/physics_world.h"
#include "platform/render/font_stack.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/resource_store.h"
#include "platform/system/scoped_service.h"
#include "platform/system/system_info.h"

namespace hv {

namespace {

template <class Service>
class InstalledService : public VisitHost::Installation {
 public:
  explicit InstalledService(Service* service) : scoped_(service) {}

 private:
  ScopedService<Service> scoped_;
};

}  // namespace

VisitHost::VisitHost(const Backends& backends, const BundleFiles& files, std::ostream& script_out)
    : owned_engine_(std::make_unique<Engine>()), engine_(owned_engine_.get()) {
  Install(backends, files, script_out);
}

VisitHost::VisitHost(Engine& engine, const Backends& backends, const BundleFiles& files,
                     std::ostream& script_out)
    : engine_(&engine) {
  Install(backends, files, script_out);
}

void VisitHost::Install(const Backends& backends, const BundleFiles& files,
                        std::ostream& script_out) {
  auto install = [this](auto* service) {
    using Service = std::remove_pointer_t<decltype(service)>;
    if (service) installed_.push_back(std::make_unique<InstalledService<Service>>(service));
  };
  install(backends.system);
  install(backends.data);
  install(backends.preferences);
  files_ = &files;
  resources_ = std::make_unique<VisitResourceStore>(files);
  install(static_cast<ResourceStore*>(resources_.get()));
  install(backends.http);
  install(backends.sensors);
  install(backends.audio);
  install(backends.cameras);
  install(backends.permissions);
  install(backends.gallery);
  install(backends.share);
  install(backends.capture);
  install(static_cast<Pointer*>(&pointer_));

  // The frame services, in the order each frame starts them: input first, then the world,
  // the cameras' pictures, the wait for real time, and the network's answers.
  auto add = [this](FrameService* service) {
    if (!service) return;
    engine_->AddFrameService(service);
    frame_services_.push_back(service);
  };
  add(&pointer_);
  overlay_ = std::make_unique<HeadlessOverlay>(*engine_);
  physics_ = std::make_unique<PhysicsWorld>(
      *engine_, backends.physics ? backends.physics() : std::make_unique<NullPhysicsEngine>());
  add(backends.camera_frames);
  add(backends.pacer);
  add(backends.http);
  runner_ = std::make_unique<ScriptRunner>(*engine_, pointer_, script_out);
}

VisitHost::~VisitHost() {
  Stop();
  owned_engine_.reset();
  app_.reset();
  while (!installed_.empty()) installed_.pop_back();
}

void VisitHost::Start(const VisitBundle& bundle) {
  // Before the first scene is built, so that its texts are measured with them.
  fonts_ = BundleFonts::Load(*files_, bundle);
  installed_.push_back(std::make_unique<InstalledService<FontStack>>(fonts_.get()));
  app_ = VisitApp::Start(bundle, *files_, *engine_);
  runner_->SetStateProvider([app = app_.get()] { return app->State(); });
}

void VisitHost::Stop() {
  if (stopped_) return;
  stopped_ = true;
  // The scenes go first, while every service they may call as they deactivate is there.
  engine_->scenes().UnloadAllNow();
  for (auto it = frame_services_.rbegin(); it != frame_services_.rend(); ++it) {
    engine_->RemoveFrameService(*it);
  }
  frame_services_.clear();
  runner_.reset();
  physics_.reset();
  overlay_.reset();
}

}  // namespace hv

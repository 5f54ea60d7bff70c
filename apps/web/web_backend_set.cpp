#include "web_backend_set.h"

#include "platform/backends/web/ammo_physics_engine.h"
#include "platform/physics/null_physics_engine.h"
#include "platform/system/log.h"

namespace hv {

WebBackendSet::WebBackendSet(const std::string& data_folder, const char* canvas)
    : data_(data_folder), preferences_(data_folder + "/preferences.json"), canvas_(canvas) {}

Backends WebBackendSet::backends() {
  Backends b;
  b.system = &system_;
  b.data = &data_;
  b.preferences = &preferences_;
  b.http = &http_;
  b.sensors = &sensors_;
  b.audio = &audio_;
  b.cameras = &cameras_;
  b.camera_frames = &cameras_;
  b.gallery = &handover_;
  b.share = &handover_;
  b.capture = &capture_;
  b.physics = []() -> std::unique_ptr<PhysicsEngine> {
    if (AmmoPhysicsEngine::Available()) return std::make_unique<AmmoPhysicsEngine>();
    Log::Error("The physics simulation (ammo.wasm.js) did not load: nothing in the games moves");
    return std::make_unique<NullPhysicsEngine>();
  };
  return b;
}

}  // namespace hv

#include "platform/scene/engine.h"

#include <cassert>

#include "platform/scene/scene_manager.h"

namespace hv {
namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine() : scenes_(std::make_unique<SceneManager>(*this)), previous_(g_current) {
  g_current = this;
}

Engine::~Engine() {
  // Scenes go first: their components deactivate against this engine's frame loop.
  scenes_->UnloadAllNow();
  scenes_.reset();
  g_current = previous_;
}

Engine& Engine::Current() {
  assert(g_current && "no engine is running");
  return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

void Engine::OnScenesFrameStart() { scenes_->OnFrameStart(); }

void Engine::CollectDestroyed() { scenes_->CollectDestroyed(); }

}  // namespace hv

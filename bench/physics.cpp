// Cost of the physics world: one frame's step of the bell game's scene while the bell swings,
// and one tap's ray cast over a memory board of 24 cards.
#include <benchmark/benchmark.h>

#include <string>

#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/demo_bundle.h"
#include "authoring/bundle/game_kind.h"
#include "authoring/bundle/game_kinds.h"
#include "authoring/bundle/visit_assets.h"
#include "games/bell/bell_manager.h"
#include "platform/backends/bullet/bullet_physics_engine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/system/log.h"
#include "platform/system/log_sink.h"
#include "platform/system/scoped_log_sink.h"

namespace {

class Quiet : public hv::LogSink {
 public:
  void Write(hv::LogLevel, std::string_view) override {}
};

// The demo's bell game scene, built by its kind, with the bell swinging from a push.
void BM_BellSceneStep(benchmark::State& state) {
  Quiet quiet;
  hv::ScopedLogSink scoped(&quiet);
  hv::Engine engine;
  hv::PhysicsWorld world(engine, std::make_unique<hv::BulletPhysicsEngine>());
  const hv::LoadedBundle loaded = hv::BundleLoader::Load(hv::DemoBundleFiles());
  auto assets = hv::VisitAssets::Make(loaded.bundle, hv::DemoBundleFiles(), engine);
  const hv::BundleGame* bell = nullptr;
  for (const hv::BundleInterestPoint& point : loaded.bundle.interest_points) {
    if (point.game && point.game->kind == "bell") bell = &*point.game;
  }
  if (!bell) {
    state.SkipWithError("the demo has no bell game");
    return;
  }
  engine.scenes().Register(bell->scene, [&](hv::Scene& s) {
    hv::GameKinds::Find("bell")->BuildScene(s, *assets, *bell, nullptr);
  });
  hv::Scene* scene = engine.scenes().LoadScene(bell->scene);
  engine.Step();
  hv::Rigidbody* body = nullptr;
  for (hv::SceneObject* root : scene->root_objects()) {
    if (auto* found = root->GetComponentInChildren<hv::BellManager>()) {
      body = found->_target->GetComponent<hv::Rigidbody>();
    }
  }
  body->AddImpulse({1.2f, 0, 0});
  for (auto _ : state) world.Step();
  // items_per_second: fixed steps, one per frame at 60 frames a second.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BellSceneStep)->Unit(benchmark::kMicrosecond);

// A board of 24 cards in rows of four before the camera, and rays through each card in turn.
void BM_RayCast24Cards(benchmark::State& state) {
  hv::Engine engine;
  hv::PhysicsWorld world(engine, std::make_unique<hv::BulletPhysicsEngine>());
  hv::Camera* camera = nullptr;
  engine.scenes().Register("Board", [&](hv::Scene& s) {
    hv::SceneObject* eye = s.CreateRoot("Camera");
    eye->transform().SetPosition({0, 0, -14});
    camera = eye->AddComponent<hv::Camera>();
    hv::SceneObject* board = s.CreateRoot("Board");
    for (int k = 0; k < 24; ++k) {
      hv::SceneObject* card = board->CreateChild("Card " + std::to_string(k));
      card->SetLayer("MemoryCard");
      card->transform().SetPosition({(k % 4 - 1.5f) * 1.25f, (k / 4 - 2.5f) * 1.65f, 0});
      card->AddComponent<hv::BoxCollider>()->SetSize({1, 1.4f, 0.05f});
    }
    // Something on another layer before the board, as the interface's 3D parts may be.
    hv::SceneObject* glass = board->CreateChild("Glass");
    glass->transform().SetPosition({0, 0, -2});
    glass->AddComponent<hv::BoxCollider>()->SetSize({6, 10, 0.1f});
  });
  engine.scenes().LoadScene("Board");
  engine.Step();
  std::vector<hv::Ray> rays;
  for (int k = 0; k < 24; ++k) {
    const hv::Vector3 p =
        camera->WorldToScreenPoint({(k % 4 - 1.5f) * 1.25f, (k / 4 - 2.5f) * 1.65f, 0});
    rays.push_back(camera->ScreenPointToRay({p.x, p.y}));
  }
  const std::vector<std::string> layers = {"MemoryCard"};
  std::size_t i = 0;
  int hits = 0;
  for (auto _ : state) {
    hits += world.Raycast(rays[i++ % rays.size()], layers).has_value();
  }
  if (hits != static_cast<int>(state.iterations())) state.SkipWithError("a ray missed its card");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RayCast24Cards)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

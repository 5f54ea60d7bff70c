// Cost of the frame loop: idle components ticking, and frame tasks resuming every frame.
#include <benchmark/benchmark.h>

#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"

namespace {

// Both frame hooks are overridden with empty bodies, so the time measured is the loop's own work
// in reaching them.
class Idle : public hv::Component {
  HV_KIND(Idle)
 protected:
  void OnFrame() override {}
  void OnLateFrame() override {}
};

// Each component sits on its own root object, so the cost of walking the objects is included.
void BM_IdleComponents(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  hv::Engine engine;
  engine.scenes().Register("S", [count](hv::Scene& s) {
    for (int i = 0; i < count; ++i) s.CreateRoot("o")->AddComponent<Idle>();
  });
  engine.scenes().LoadScene("S");
  engine.Step();
  for (auto _ : state) engine.Step();
  // items_per_second: components ticked; its inverse is the cost per component per frame.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_IdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

class Host : public hv::Component {
  HV_KIND(Host)
};

// Never finishes: each resume suspends again until the next frame, so the number of waiting tasks
// stays constant throughout the run.
hv::Task Waiter() {
  while (true) co_await hv::NextFrame{};
}

// The builder sets host, so tasks can be started only after LoadScene. All of them belong to that
// one component, and the step before the loop is not timed.
void BM_WaitingTasks(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  hv::Engine engine;
  Host* host = nullptr;
  engine.scenes().Register("S",
                           [&](hv::Scene& s) { host = s.CreateRoot("h")->AddComponent<Host>(); });
  engine.scenes().LoadScene("S");
  for (int i = 0; i < count; ++i) host->StartTask(Waiter());
  engine.Step();
  for (auto _ : state) engine.Step();
  // items_per_second: task resumes.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WaitingTasks)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Subscribing and leaving an event with many subscribers: every translated text follows the one
// language event, so start-up and teardown depend on this staying linear in the number of texts.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/event.h"

namespace {

class Follower : public hv::Object {
  HV_KIND(Follower)

 public:
  void OnChange() { ++changes; }
  int changes = 0;
};

void BM_SubscribeAndLeaveInOrder(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<std::unique_ptr<Follower>> followers;
  for (std::size_t i = 0; i < count; ++i) followers.push_back(std::make_unique<Follower>());
  for (auto _ : state) {
    hv::Event<> event;
    for (auto& follower : followers) event.Subscribe(follower.get(), &Follower::OnChange);
    event.Raise();
    for (auto& follower : followers) event.Unsubscribe(follower.get(), &Follower::OnChange);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SubscribeAndLeaveInOrder)->RangeMultiplier(4)->Range(256, 16384)->Complexity();

}  // namespace

BENCHMARK_MAIN();

/*
 * Builds the engine under a captured log, then ends it and looks for static events that outlived
 * it.
 */
#include "support/world_test.h"

#include "platform/core/static_event_registry.h"

namespace hv::test {

WorldTest::WorldTest()
    : scoped_sink_(std::make_unique<ScopedLogSink>(&log_)), engine_(std::make_unique<Engine>()) {}

// Harmless after TearDown, as resetting an empty pointer does nothing.
WorldTest::~WorldTest() { ShutDown(); }

void WorldTest::TearDown() {
  ShutDown();
  auto live = LiveStaticSubscriptions();
  EXPECT_TRUE(live.empty()) << "static events still subscribed after the test: "
                            << ::testing::PrintToString(live);
  // Cleared after the check, so leftovers are not blamed on the next test.
  for (const auto& probe : StaticEventRegistry::All()) probe.clear();
}

void WorldTest::ShutDown() { engine_.reset(); }

std::vector<std::string> WorldTest::LiveStaticSubscriptions() {
  std::vector<std::string> names;
  for (const auto& probe : StaticEventRegistry::All()) {
    if (probe.live_count() > 0) names.push_back(probe.name);
  }
  return names;
}

}  // namespace hv::test

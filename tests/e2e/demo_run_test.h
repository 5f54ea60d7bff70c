#pragma once

#include <gtest/gtest.h>

#include <string>

#include "e2e/in_process_run.h"
#include "platform/core/static_event_registry.h"
#include "run_command.h"
#include "support/temp_folder.h"

namespace hv::test {

// Runs of the demo in the test process, each on the fixture's own data folder.
class DemoRunTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // A run that ends must leave no subscription behind for the next launch in this process.
    for (const auto& probe : StaticEventRegistry::All()) {
      EXPECT_EQ(probe.live_count(), 0u) << probe.name;
      probe.clear();
    }
  }

  RunOptions Options() const {
    RunOptions options;
    options.data = data_.path().string();
    return options;
  }
  std::string Save() const { return ReadFileBytes(data_ / "save.txt"); }

  TempFolder data_;
};

}  // namespace hv::test

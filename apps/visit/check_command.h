#pragma once

#include <CLI/CLI.hpp>

namespace hv {

// `visit check [DIR]`: validates a bundle and lists every problem found. Sets `exit_status`
// when it runs.
void AddCheckCommand(CLI::App& visit, int& exit_status);

}  // namespace hv

#pragma once

#include <CLI/CLI.hpp>

namespace hv {

// `visit publish [DIR] OUT`: writes the content server's static files for a sound bundle.
// Sets `exit_status` when it runs.
void AddPublishCommand(CLI::App& visit, int& exit_status);

}  // namespace hv

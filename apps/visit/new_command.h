#pragma once

#include <CLI/CLI.hpp>

namespace hv {

// `visit new DIR`: writes a starter bundle into a new folder. Sets `exit_status` when it runs.
void AddNewCommand(CLI::App& visit, int& exit_status);

}  // namespace hv

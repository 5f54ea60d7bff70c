#pragma once

namespace hv {

// What every subcommand of `visit` returns to the shell.
enum ExitStatus : int {
  kExitOk = 0,
  kExitFailed = 1,  // a failed check, script or write
  kExitUsage = 2,   // wrong arguments
};

}  // namespace hv

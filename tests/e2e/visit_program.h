#pragma once

#include <string>
#include <vector>

namespace hv::test {

// What the built `visit` program did when run as a user runs it.
struct VisitOutcome {
  int status = -1;     // the exit status; -1 when it did not exit normally
  std::string output;  // standard output and error together, in the order written
};

// The `visit` program this test binary was built with.
std::string VisitProgramPath();

// Whether a run draws through EGL (the tour, or a script that photographs a selfie): Mesa's
// driver keeps allocations past eglTerminate, so such runs are not leak-checked.
enum class Drawing { kNo, kThroughGl };

// Runs `visit ARGUMENTS...` with `input` on its standard input, without a shell.
VisitOutcome RunVisitProgram(const std::vector<std::string>& arguments,
                             const std::string& input = "", Drawing drawing = Drawing::kNo);

}  // namespace hv::test

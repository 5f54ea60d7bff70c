// The visit in a browser. The page calls visitState() and visitScript(lines), which reach the
// two functions below; see docs/running.md.
#include <emscripten.h>

#include <string>

#include "web_app.h"

namespace {

std::string& Answer() {
  static std::string answer;
  return answer;
}

}  // namespace

extern "C" {

// The state line of `state`, or "null" before the app has started.
EMSCRIPTEN_KEEPALIVE const char* hv_state() {
  hv::WebApp* app = hv::WebApp::Running();
  Answer() = app ? app->StateJson() : "null";
  return Answer().c_str();
}

EMSCRIPTEN_KEEPALIVE const char* hv_script(const char* lines) {
  hv::WebApp* app = hv::WebApp::Running();
  Answer() = app ? app->RunScript(lines)
                 : R"({"ok":false,"output":"[error] the visit has not started yet\n"})";
  return Answer().c_str();
}
}

int main() {
  hv::WebApp::Launch();
  return 0;
}

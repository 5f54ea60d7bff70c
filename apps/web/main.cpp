// The visit in a browser. The page calls visitState() and visitScript(lines), which reach the
// two functions below; see docs/running.md.
#include <emscripten.h>

#include <cstdint>
#include <string>

#include "web_app.h"

namespace {

// clang-format off
EM_JS(void, hv_web_script_done, (const char* result), {
  Module.hvScriptDone(UTF8ToString(result));
});
// clang-format on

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

EMSCRIPTEN_KEEPALIVE const char* hv_element_rect(const char* path) {
  hv::WebApp* app = hv::WebApp::Running();
  Answer() = app ? app->ElementRect(path) : "null";
  return Answer().c_str();
}

// Milliseconds a frame over `frames` frames run and drawn at once, for the browser benchmark.
EMSCRIPTEN_KEEPALIVE double hv_measure_frames(int frames) {
  hv::WebApp* app = hv::WebApp::Running();
  return app ? app->MeasureFrames(frames) : -1;
}

// A button of the page's accessibility mirror activated; 0 when the mirror was stale.
EMSCRIPTEN_KEEPALIVE int hv_a11y_activate(double version, int index) {
  hv::WebApp* app = hv::WebApp::Running();
  return app && index >= 0 &&
         app->Activate(static_cast<std::uint64_t>(version), static_cast<std::size_t>(index));
}

// The page's focus moved to a node of the mirror; 1 when its list scrolled to show it whole.
EMSCRIPTEN_KEEPALIVE int hv_a11y_focus(double version, int index) {
  hv::WebApp* app = hv::WebApp::Running();
  return app && index >= 0 &&
         app->Focus(static_cast<std::uint64_t>(version), static_cast<std::size_t>(index));
}

EMSCRIPTEN_KEEPALIVE int hv_a11y_back() {
  hv::WebApp* app = hv::WebApp::Running();
  return app && app->Back();
}

// An arrow key; 0 when nothing on the screen moves with it, so the page keeps the key.
EMSCRIPTEN_KEEPALIVE int hv_arrow_key(int right, int up) {
  hv::WebApp* app = hv::WebApp::Running();
  return app && app->Arrow(right, up);
}

// Starts script lines; Module.hvScriptDone(result) is called when they end. 0 when refused.
EMSCRIPTEN_KEEPALIVE int hv_script(const char* lines) {
  hv::WebApp* app = hv::WebApp::Running();
  return app && app->StartScript(
                    lines, [](const std::string& result) { hv_web_script_done(result.c_str()); });
}
}

int main() {
  hv::WebApp::Launch();
  return 0;
}

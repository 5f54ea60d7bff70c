/*
 * Keeps a folder in IndexedDB through Emscripten's IDBFS: mounting fills it from the browser,
 * flushing writes it back. Both finish later, when syncfs calls back into the exported C
 * functions, which log a failure; the mount one then runs the ready callback.
 */
#include "platform/backends/web/web_storage.h"

#include <emscripten.h>

#include <utility>

#include "platform/system/log.h"

namespace hv {
namespace {

std::function<void()>& ReadyCallback() {
  static std::function<void()> ready;
  return ready;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void hv_web_storage_ready(int ok) {
  if (!ok) Log::Warning("The stored data could not be read; starting with none");
  // Emptied before the call, so the callback runs once and may itself mount again.
  if (auto ready = std::exchange(ReadyCallback(), nullptr)) ready();
}

extern "C" EMSCRIPTEN_KEEPALIVE void hv_web_storage_flushed(int ok) {
  if (!ok) Log::Error("The data could not be stored in the browser");
}

// clang-format off
EM_JS(void, hv_web_mount, (const char* folder), {
  const path = UTF8ToString(folder);
  try { FS.mkdir(path); } catch (e) {}
  FS.mount(IDBFS, {}, path);
  FS.syncfs(true, function(error) { _hv_web_storage_ready(error ? 0 : 1); });
});

EM_JS(void, hv_web_flush, (), {
  const state = Module.hvFlush || (Module.hvFlush = { running: false, again: false });
  if (state.running) { state.again = true; return; }
  const run = function() {
    state.running = true;
    FS.syncfs(false, function(error) {
      _hv_web_storage_flushed(error ? 0 : 1);
      state.running = false;
      // Flushes during a run share one flag: three calls in a row make two writes, the second
      // taking in the later changes.
      if (state.again) { state.again = false; run(); }
    });
  };
  run();
});
// clang-format on

void WebStorage::Mount(const std::string& folder, std::function<void()> ready) {
  ReadyCallback() = std::move(ready);
  hv_web_mount(folder.c_str());
}

void WebStorage::Flush() { hv_web_flush(); }

}  // namespace hv

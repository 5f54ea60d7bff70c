#pragma once

#include <memory>
#include <string>

namespace hv {

// The visit in the browser: the composition root that picks the browser's services, starts
// the app on the built-in bundle, and steps it once per animation frame. A test hook, the same
// state and script lines as `visit run`, is reached from the page's JavaScript.
class WebApp {
 public:
  // Starts once the stored data has been read back from IndexedDB.
  static void Launch();
  // Null until the stored data is back and the app has started.
  static WebApp* Running();

  WebApp(const WebApp&) = delete;
  WebApp& operator=(const WebApp&) = delete;
  ~WebApp();

  void Frame();
  std::string StateJson() const;
  // Runs script lines as `visit run --script` does: {"ok": bool, "output": "..."}.
  std::string RunScript(const std::string& text);

  // The browser's folder that IndexedDB keeps.
  static constexpr const char* kDataFolder = "/data";

 private:
  struct Services;
  WebApp();

  std::unique_ptr<Services> services_;
};

}  // namespace hv

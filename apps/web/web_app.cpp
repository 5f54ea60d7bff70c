#include "web_app.h"

#include <emscripten.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "authoring/bundle_loader.h"
#include "authoring/demo_bundle.h"
#include "authoring/script_runner.h"
#include "authoring/transcript_log_sink.h"
#include "authoring/visit_app.h"
#include "authoring/visit_resource_store.h"
#include "authoring/visit_script.h"
#include "platform/backends/headless/headless_audio.h"
#include "platform/backends/headless/headless_overlay.h"
#include "platform/backends/headless/headless_pointer.h"
#include "platform/backends/headless/headless_sensors.h"
#include "platform/backends/web/web_data_folder.h"
#include "platform/backends/web/web_http_client.h"
#include "platform/backends/web/web_preference_store.h"
#include "platform/backends/web/web_storage.h"
#include "platform/backends/web/web_system_info.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/system/log.h"
#include "platform/system/scoped_log_sink.h"
#include "platform/system/scoped_service.h"

namespace hv {
namespace {

std::unique_ptr<WebApp>& Instance() {
  static std::unique_ptr<WebApp> app;
  return app;
}

// What the script hook prints goes here, and so do log lines while it runs.
std::ostringstream& HookOutput() {
  static std::ostringstream out;
  return out;
}

}  // namespace

// In the order they must come up; they go down in reverse, the scenes first.
struct WebApp::Services {
  const BundleFiles& files = DemoBundleFiles();
  VisitBundle bundle;
  TranscriptLogSink sink{std::cout};
  ScopedLogSink scoped_sink{&sink};

  WebSystemInfo system;
  ScopedService<SystemInfo> scoped_system{&system};
  WebDataFolder data{kDataFolder};
  ScopedService<DataFolder> scoped_data{&data};
  WebPreferenceStore preferences{std::string(kDataFolder) + "/preferences.json"};
  ScopedService<PreferenceStore> scoped_preferences{&preferences};
  VisitResourceStore resources{files};
  ScopedService<ResourceStore> scoped_resources{&resources};
  WebHttpClient http;
  ScopedService<HttpClient> scoped_http{&http};
  HeadlessSensors sensors;
  HeadlessAudio audio;

  std::unique_ptr<VisitApp> app;
  Engine engine;
  HeadlessPointer pointer{engine};
  HeadlessOverlay overlay{engine};
  ScriptRunner runner{engine, pointer, HookOutput()};

  ~Services() {
    engine.scenes().UnloadAllNow();
    engine.RemoveFrameService(&http);
  }
};

WebApp::WebApp() : services_(std::make_unique<Services>()) {}
WebApp::~WebApp() = default;

void WebApp::Launch() {
  WebStorage::Mount(kDataFolder, [] {
    std::unique_ptr<WebApp> app(new WebApp());
    Services& s = *app->services_;
    LoadedBundle loaded = BundleLoader::Load(s.files);
    if (!loaded.ok()) {
      for (const BundleProblem& problem : loaded.problems) Log::Error(problem.ToString());
      return;
    }
    s.bundle = std::move(loaded.bundle);
    // Held upright in portrait, as a visitor holds it in the 360 view.
    s.sensors.SetAttitude(Quaternion::AngleAxis(90, {1, 0, 0}));
    s.http.SetTimeouts(s.bundle.server.connect_timeout_seconds,
                       s.bundle.server.total_timeout_seconds);
    s.engine.AddFrameService(&s.http);
    s.app = VisitApp::Start(s.bundle, s.files, s.engine);
    s.runner.SetStateProvider([app = s.app.get()] { return app->State(); });
    Instance() = std::move(app);
    emscripten_set_main_loop([] { Instance()->Frame(); }, 0, false);
  });
}

WebApp* WebApp::Running() { return Instance().get(); }

void WebApp::Frame() { services_->engine.Step(); }

std::string WebApp::StateJson() const { return services_->app->StateJson(); }

std::string WebApp::RunScript(const std::string& text) {
  std::ostringstream& out = HookOutput();
  out.str("");
  TranscriptLogSink sink(out);
  ScopedLogSink scoped(&sink);
  const VisitScript script = VisitScript::Parse(text);
  const ScriptRunner::Result result = services_->runner.Run(script);
  return nlohmann::json{{"ok", result.ok()}, {"output", out.str()}}.dump();
}

}  // namespace hv

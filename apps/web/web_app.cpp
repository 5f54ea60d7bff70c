#include "web_app.h"

#include <emscripten.h>

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/demo_bundle.h"
#include "authoring/bundle/visit_resource_store.h"
#include "authoring/scenes/visit_app.h"
#include "authoring/script/script_runner.h"
#include "authoring/script/transcript_log_sink.h"
#include "authoring/script/visit_script.h"
#include "platform/backends/headless/headless_overlay.h"
#include "platform/backends/headless/headless_pointer.h"
#include "platform/backends/web/ammo_physics_engine.h"
#include "platform/backends/web/web_audio_output.h"
#include "platform/backends/web/web_camera_feeds.h"
#include "platform/backends/web/web_canvas_renderer.h"
#include "platform/backends/web/web_data_folder.h"
#include "platform/backends/web/web_file_handover.h"
#include "platform/backends/web/web_http_client.h"
#include "platform/backends/web/web_pointer.h"
#include "platform/backends/web/web_preference_store.h"
#include "platform/backends/web/web_screen_capture.h"
#include "platform/backends/web/web_sensors.h"
#include "platform/backends/web/web_storage.h"
#include "platform/backends/web/web_system_info.h"
#include "platform/physics/null_physics_engine.h"
#include "platform/physics/physics_world.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/system/log.h"
#include "platform/system/scoped_log_sink.h"
#include "platform/system/scoped_service.h"
#include "platform/toolkit/element_inspector.h"
#include "platform/toolkit/rect_transform.h"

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
  // The page puts the published bundle in /bundle.
  std::unique_ptr<BundleFiles> files_owned =
      OpenBundleFiles(std::filesystem::exists("/bundle/visit.json") ? "/bundle" : "");
  const BundleFiles& files = *files_owned;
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
  WebSensors sensors;
  WebAudioOutput audio;

  std::unique_ptr<VisitApp> app;
  Engine engine;
  HeadlessPointer pointer{engine};
  WebPointer finger{"#screen", pointer};
  WebCanvasRenderer canvas{"#screen"};
  // The phone's cameras (the browser asks the visitor when one opens), the photograph of the
  // screen, and the picture handed to the gallery or the share sheet.
  WebCameraFeeds cameras{engine};
  WebScreenCapture capture{canvas};
  ScopedService<ScreenCapture> scoped_capture{&capture};
  WebFileHandover handover{data};
  HeadlessOverlay overlay{engine};
  PhysicsWorld physics{engine, BrowserPhysics()};
  ScriptRunner runner{engine, pointer, HookOutput()};

  static std::unique_ptr<PhysicsEngine> BrowserPhysics() {
    if (AmmoPhysicsEngine::Available()) return std::make_unique<AmmoPhysicsEngine>();
    Log::Error("The physics simulation (ammo.wasm.js) did not load: nothing in the games moves");
    return std::make_unique<NullPhysicsEngine>();
  }

  ~Services() {
    engine.scenes().UnloadAllNow();
    engine.RemoveFrameService(&http);
  }
};

struct WebApp::Script {
  VisitScript parsed;
  std::size_t next = 0;
  int frames_left = -1;    // of a `frames` command under way
  double wait_until = -1;  // the scaled time a `wait` under way runs to
  bool ok = true;
  void (*done)(const std::string&) = nullptr;
  std::unique_ptr<TranscriptLogSink> sink;
  std::unique_ptr<ScopedLogSink> scoped;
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
    s.http.SetTimeouts(s.bundle.server.connect_timeout_seconds,
                       s.bundle.server.total_timeout_seconds);
    s.engine.AddFrameService(&s.http);
    if (!s.canvas.ok()) Log::Error("Nothing can be shown: " + s.canvas.error());
    s.app = VisitApp::Start(s.bundle, s.files, s.engine);
    s.runner.SetStateProvider([app = s.app.get()] { return app->State(); });
    Instance() = std::move(app);
    emscripten_set_main_loop([] { Instance()->Frame(); }, 0, false);
  });
}

WebApp* WebApp::Running() { return Instance().get(); }

void WebApp::Frame() {
  if (script_ && StepScript()) {
    Draw();
    return;
  }
  if (script_) {
    const std::string result =
        nlohmann::json{{"ok", script_->ok}, {"output", HookOutput().str()}}.dump();
    auto done = script_->done;
    script_.reset();
    done(result);
    return;
  }
  services_->engine.Step();
  Draw();
}

void WebApp::Draw() {
  Services& s = *services_;
  s.canvas.FollowCanvasSize();
  s.canvas.Draw(s.engine.scenes());
}

std::string WebApp::StateJson() const { return services_->app->StateJson(); }

double WebApp::MeasureFrames(int frames) {
  const double start = emscripten_get_now();
  for (int i = 0; i < frames; ++i) {
    services_->engine.Step();
    Draw();
  }
  services_->canvas.Finish();
  return frames > 0 ? (emscripten_get_now() - start) / frames : 0;
}

std::string WebApp::ElementRect(const std::string& path) const {
  const SceneObject* object = ElementInspector(services_->engine.scenes()).Find(path);
  const RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
  if (rect == nullptr) return "null";
  const Rect area = rect->screen_rect();
  return nlohmann::json{{"x", area.x},
                        {"y", area.y},
                        {"width", area.width},
                        {"height", area.height},
                        {"screen_width", Screen::width()},
                        {"screen_height", Screen::height()}}
      .dump();
}

bool WebApp::StartScript(const std::string& text, void (*done)(const std::string&)) {
  if (script_) return false;
  script_ = std::make_unique<Script>();
  script_->parsed = VisitScript::Parse(text);
  script_->done = done;
  HookOutput().str("");
  for (const VisitScript::Error& error : script_->parsed.errors()) {
    HookOutput() << "[error] " << error.ToString() << "\n";
    script_->ok = false;
  }
  script_->sink = std::make_unique<TranscriptLogSink>(HookOutput());
  script_->scoped = std::make_unique<ScopedLogSink>(script_->sink.get());
  return true;
}

bool WebApp::StepScript() {
  Script& script = *script_;
  const std::vector<VisitScript::Command>& commands = script.parsed.commands();
  if (!script.ok || script.next >= commands.size()) return false;
  const VisitScript::Command& command = commands[script.next];
  Engine& engine = services_->engine;
  // Frames and waits take one animation frame per frame of the visit; the rest run at once.
  if (command.kind == VisitScript::Command::Kind::kFrames) {
    if (script.frames_left < 0) script.frames_left = command.frames;
    if (script.frames_left > 0) {
      engine.Step();
      --script.frames_left;
    }
    if (script.frames_left == 0) {
      script.frames_left = -1;
      ++script.next;
    }
    return true;
  }
  if (command.kind == VisitScript::Command::Kind::kWait) {
    // The epsilon keeps sums of 1/60 from asking for one frame too many.
    if (script.wait_until < 0)
      script.wait_until = engine.clock().time_precise() + command.seconds - 1e-9;
    if (engine.clock().time_precise() < script.wait_until) engine.Step();
    if (engine.clock().time_precise() >= script.wait_until) {
      script.wait_until = -1;
      ++script.next;
    }
    return true;
  }
  const ScriptRunner::Result result = services_->runner.Execute(command);
  ++script.next;
  if (!result.ok()) {
    HookOutput() << "[error] line " << result.line << ": " << result.message << "\n";
    script.ok = false;
  } else if (result.status == ScriptRunner::Result::Status::kQuit) {
    script.next = commands.size();
  }
  return true;
}

}  // namespace hv

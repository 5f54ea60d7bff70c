#include "web_app.h"

#include <emscripten.h>

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/demo_bundle.h"
#include "authoring/scenes/visit_app.h"
#include "authoring/script/script_runner.h"
#include "authoring/script/transcript_log_sink.h"
#include "authoring/script/visit_script.h"
#include "platform/backends/web/web_accessibility_mirror.h"
#include "platform/backends/web/web_pointer.h"
#include "platform/backends/web/web_storage.h"
#include "platform/render/png_file.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/system/log.h"
#include "platform/system/scoped_log_sink.h"
#include "platform/toolkit/element_inspector.h"
#include "platform/toolkit/keyboard_focus.h"
#include "platform/toolkit/rect_transform.h"
#include "visit_host.h"
#include "web_backend_set.h"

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

// In the order they must come up; they go down in reverse, the host's scenes first.
struct WebApp::Services {
  // The page puts the published bundle in /bundle.
  std::unique_ptr<BundleFiles> files =
      OpenBundleFiles(std::filesystem::exists("/bundle/visit.json") ? "/bundle" : "");
  VisitBundle bundle;
  TranscriptLogSink sink{std::cout};
  ScopedLogSink scoped_sink{&sink};
  WebBackendSet backends{kDataFolder, "#screen"};
  VisitHost host{backends.backends(), *files, HookOutput()};
  WebPointer finger{"#screen", host.pointer()};
  WebAccessibilityMirror mirror{host.pointer()};
  // The page's own buttons take Tab and Enter; the program takes only the arrows.
  KeyboardFocus keys{host.pointer()};

  ~Services() { host.Stop(); }
};

// A script under way: its output and log lines go to the hook's stream until it ends.
struct WebApp::Script {
  void (*done)(const std::string&) = nullptr;
  // Declared before the scoped sink that points to it, so it is destroyed after that one has let
  // go.
  std::unique_ptr<TranscriptLogSink> sink;
  std::unique_ptr<ScopedLogSink> scoped;
};

WebApp::WebApp() : services_(std::make_unique<Services>()) {}
// Defined here because the owning pointers need the complete Services and Script types. Members go
// in reverse order, so a script still running gives up its log sink before the services give up
// theirs.
WebApp::~WebApp() = default;

void WebApp::Launch() {
  WebStorage::Mount(kDataFolder, [] {
    std::unique_ptr<WebApp> app(new WebApp());
    Services& s = *app->services_;
    LoadedBundle loaded = BundleLoader::Load(*s.files);
    if (!loaded.ok()) {
      for (const BundleProblem& problem : loaded.problems) Log::Error(problem.ToString());
      return;
    }
    s.bundle = std::move(loaded.bundle);
    s.backends.http().SetTimeouts(s.bundle.server.connect_timeout_seconds,
                                  s.bundle.server.total_timeout_seconds);
    WebCanvasRenderer& canvas = s.backends.canvas();
    if (!canvas.ok()) Log::Error("Nothing can be shown: " + canvas.error());
    // A script's screenshot is drawn from the canvas into the browser's files.
    s.host.runner().SetScreenshotTaker([&s](const std::string& file, std::string& error) {
      PixelImage image;
      if (!s.backends.canvas().Capture(s.host.engine().scenes(), image, error)) return false;
      const Status written = PngFile::Write(file, image);
      error = written.error();
      return written.ok();
    });
    s.host.Start(s.bundle);
    Instance() = std::move(app);
    emscripten_set_main_loop([] { Instance()->Frame(); }, 0, false);
  });
}

WebApp* WebApp::Running() { return Instance().get(); }

void WebApp::Frame() {
  Services& s = *services_;
  if (script_) {
    // A script drives its own clock, so its frames need not wait for the page's: several run
    // in one animation frame, drawn once. It yields when a download is under way, since the
    // browser answers only between animation frames, and when the page has waited long enough.
    const double start = emscripten_get_now();
    bool going = s.host.runner().Advance();
    while (going && s.backends.http().in_flight() == 0 &&
           emscripten_get_now() - start < kScriptFrameBudgetMs) {
      going = s.host.runner().Advance();
    }
    if (going) {
      Draw();
      return;
    }
    const std::string result = nlohmann::json{
        {"ok", s.host.runner().result().ok()},
        {"output",
         HookOutput().str()}}.dump();
    auto done = script_->done;
    script_.reset();
    // The visit's own frames take up again from now, not from before the script.
    pacer_.Restart();
    done(result);
    return;
  }
  // The page's animation frames come at the screen's rate; the visit's own rate skips some,
  // and each frame it runs advances its clock by the real time since the last.
  double elapsed = 0;
  Engine& engine = s.host.engine();
  if (!pacer_.Tick(emscripten_get_now() / 1000, engine.clock().frame_rate(), elapsed)) return;
  engine.StepAfter(elapsed);
  Draw();
}

void WebApp::Draw() {
  Services& s = *services_;
  WebCanvasRenderer& canvas = s.backends.canvas();
  canvas.FollowCanvasSize();
  // The mirror's tree is walked along the frame, over elements it has just read.
  canvas.Draw(s.host.engine().scenes(), &s.mirror.tree());
  s.mirror.Update(s.host.engine().scenes());
}

bool WebApp::Activate(std::uint64_t version, std::size_t index) {
  return services_->mirror.Activate(version, index);
}

bool WebApp::Focus(std::uint64_t version, std::size_t index) {
  return services_->mirror.Focus(version, index);
}

bool WebApp::Arrow(int right, int up) {
  using Key = KeyboardFocus::Key;
  if (right == 0 && up == 0) return false;
  const Key key = right > 0 ? Key::kRight : right < 0 ? Key::kLeft : up > 0 ? Key::kUp : Key::kDown;
  return services_->keys.Press(key, services_->host.engine().scenes());
}

bool WebApp::Back() { return WebAccessibilityMirror::Back(services_->host.engine().scenes()); }

std::string WebApp::StateJson() const { return services_->host.app().StateJson(); }

double WebApp::MeasureFrames(int frames) {
  const double start = emscripten_get_now();
  for (int i = 0; i < frames; ++i) {
    services_->host.engine().Step();
    Draw();
  }
  services_->backends.canvas().Finish();
  return frames > 0 ? (emscripten_get_now() - start) / frames : 0;
}

std::string WebApp::ElementRect(const std::string& path) const {
  const SceneObject* object = ElementInspector(services_->host.engine().scenes()).Find(path);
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
  script_->done = done;
  HookOutput().str("");
  script_->sink = std::make_unique<TranscriptLogSink>(HookOutput());
  script_->scoped = std::make_unique<ScopedLogSink>(script_->sink.get());
  // Lines that do not parse are reported and nothing runs, as natively.
  services_->host.runner().Start(VisitScript::Parse(text));
  return true;
}

}  // namespace hv

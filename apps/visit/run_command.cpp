#include "run_command.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>
#include <thread>

#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/demo_bundle.h"
#include "authoring/bundle/visit_resource_store.h"
#include "authoring/publishing/bundle_publisher.h"
#include "authoring/scenes/visit_app.h"
#include "authoring/script/transcript_log_sink.h"
#include "exit_status.h"
#include "localisation/language_downloader.h"
#include "platform/backends/desktop/desktop_http_client.h"
#include "platform/backends/desktop/offscreen_renderer.h"
#include "platform/backends/desktop/offscreen_screen_capture.h"
#include "platform/backends/headless/headless_audio.h"
#include "platform/backends/headless/headless_camera_feeds.h"
#include "platform/backends/headless/headless_http_client.h"
#include "platform/backends/headless/headless_overlay.h"
#include "platform/backends/headless/headless_permission_requester.h"
#include "platform/backends/headless/headless_photo_gallery.h"
#include "platform/backends/headless/headless_pointer.h"
#include "platform/backends/headless/headless_sensors.h"
#include "platform/backends/headless/headless_share_sheet.h"
#include "platform/backends/headless/headless_system_info.h"
#include "platform/backends/posix/desktop_data_folder.h"
#include "platform/backends/posix/desktop_preference_store.h"
#include "platform/core/frame_service.h"
#include "platform/physics/physics_world.h"
#include "platform/render/png_file.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/system/locale_language.h"
#include "platform/system/scoped_log_sink.h"
#include "platform/system/scoped_service.h"
#include "tour_command.h"
#include "ui/splashscreen.h"

namespace hv {

namespace {

// The scenes the app keeps loaded next to "Main" once it has started.
constexpr const char* kResidentScenes[] = {"Header",   "InterestPoint", "360",
                                           "Document", "Introduction",  "Settings"};

// Holds each frame back until its run time has passed on the wall clock, so that a real
// network's answers and time-outs keep their meaning against the app's own waits.
class WallClockPacer : public FrameService {
 public:
  explicit WallClockPacer(Engine& engine)
      : engine_(engine), start_(std::chrono::steady_clock::now()) {}

  void OnFrameStart() override {
    const auto due =
        start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                     std::chrono::duration<double>(engine_.clock().real_time_precise()));
    std::this_thread::sleep_until(due);
  }

 private:
  Engine& engine_;
  std::chrono::steady_clock::time_point start_;
};

// The content server a plain run talks to: the files `visit publish` would write for the
// bundle, answered from memory at the addresses the app asks for, so that the run needs no
// network and gives the same transcript every time.
void ServePublishedFiles(const BundleFiles& files, const VisitBundle& bundle,
                         HeadlessHttpClient& client) {
  std::string list_path(BundlePublisher::kVersionListFile);
  // The index file answers its folder's address.
  list_path.erase(list_path.rfind('/') + 1);
  client.SetResponse(bundle.server.address + list_path, 200, BundlePublisher::VersionList(bundle));
  for (const BundleLanguageVersion& entry : bundle.languages.versions) {
    const std::string url =
        bundle.server.address + std::string(BundlePublisher::kLanguageFolder) + entry.name;
    if (std::optional<std::string> text =
            files.Read(BundleChecker::LanguageFilePath(bundle, entry.name))) {
      client.SetResponse(url, 200, std::move(*text));
    } else {
      client.SetResponse(url, 404, "");
    }
  }
}

std::optional<std::string> ReadScript(const std::string& source, std::istream& in,
                                      std::string& error) {
  std::ostringstream text;
  if (source == "-") {
    text << in.rdbuf();
    return text.str();
  }
  // A folder opens as a stream and reads as an empty script, which would run nothing and pass.
  std::error_code ignored;
  if (std::filesystem::is_directory(source, ignored)) {
    error = "the script " + source + " is a folder, not a file";
    return std::nullopt;
  }
  std::ifstream file(source, std::ios::binary);
  if (!file) {
    error = "cannot read the script " + source;
    return std::nullopt;
  }
  text << file.rdbuf();
  if (file.bad()) {
    error = "cannot read the script " + source;
    return std::nullopt;
  }
  return text.str();
}

// An address the app can put paths after: http or https, ending with "/".
std::optional<std::string> ServerAddress(std::string url) {
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return std::nullopt;
  const std::size_t scheme = url.find("://") + 3;
  if (url.size() == scheme || url[scheme] == '/') return std::nullopt;
  if (url.back() != '/') url += '/';
  return url;
}

}  // namespace

bool ParseScreenSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto number = [](std::string_view digits, int& out) {
    if (digits.empty() || digits.size() > 5) return false;
    int value = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    if (value < 1 || value > kMaxScreenSide) return false;
    out = value;
    return true;
  };
  int w = 0, h = 0;
  if (!number(std::string_view(text).substr(0, x), w) ||
      !number(std::string_view(text).substr(x + 1), h)) {
    return false;
  }
  width = w;
  height = h;
  return true;
}

const CLI::Validator& NotEmptyOption() {
  // An empty value would otherwise read as the option left out and pick the default, such as
  // the visitor's own data folder, when a script's variable was not set.
  static const CLI::Validator validator(
      [](const std::string& value) { return value.empty() ? "must not be empty" : std::string(); },
      "", "NOT EMPTY");
  return validator;
}

// Declared in the order they must come up; they go down in reverse, the engine's scenes
// first, while every service they may call at deactivation is still there.
struct RunCommand::Services {
  std::unique_ptr<BundleFiles> files;
  VisitBundle bundle;
  TranscriptLogSink sink;
  ScopedLogSink scoped_sink{&sink};

  HeadlessSystemInfo system;
  ScopedService<SystemInfo> scoped_system{&system};
  DesktopDataFolder data;
  ScopedService<DataFolder> scoped_data{&data};
  DesktopPreferenceStore preferences;
  ScopedService<PreferenceStore> scoped_preferences{&preferences};
  VisitResourceStore resources;
  ScopedService<ResourceStore> scoped_resources{&resources};
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<ScopedService<HttpClient>> scoped_http;
  HeadlessSensors sensors;
  HeadlessAudio audio;
  // The phone's cameras, the permission asked for them, its photo gallery and share sheet.
  HeadlessCameraFeeds cameras;
  ScopedService<CameraFeeds> scoped_cameras{&cameras};
  HeadlessPermissionRequester permissions;
  ScopedService<PermissionRequester> scoped_permissions{&permissions};
  HeadlessPhotoGallery gallery;
  ScopedService<PhotoGallery> scoped_gallery{&gallery};
  HeadlessShareSheet share;
  ScopedService<ShareSheet> scoped_share{&share};
  // Photographs drawn offscreen through EGL, opened at the first one.
  OffscreenScreenCapture capture;
  ScopedService<ScreenCapture> scoped_capture{&capture};

  std::unique_ptr<VisitApp> app;  // goes after the engine: its scenes point at the assets
  Engine engine;
  HeadlessPointer pointer{engine};
  HeadlessOverlay overlay{engine};
  PhysicsWorld physics{engine};
  std::unique_ptr<WallClockPacer> pacer;
  ScriptRunner runner;
  // Made at the first screenshot: a run without one touches no GL.
  std::unique_ptr<OffscreenRenderer> offscreen;

  Services(std::unique_ptr<BundleFiles> bundle_files, VisitBundle visit, std::ostream& out,
           const std::string& data_root)
      : files(std::move(bundle_files)),
        bundle(std::move(visit)),
        sink(out),
        data(data_root),
        preferences(std::filesystem::path(data.Path()) / kPreferenceFile),
        resources(*files),
        runner(engine, pointer, out) {
    // Held upright in portrait, as a visitor holds it in the 360 view; a phone lying flat
    // would show the floor and none of the hotspots.
    sensors.SetAttitude(Quaternion::AngleAxis(90, {1, 0, 0}));
  }

  ~Services() {
    offscreen.reset();
    engine.scenes().UnloadAllNow();
    Screen::Reset();
    if (http) engine.RemoveFrameService(http.get());
    if (pacer) engine.RemoveFrameService(pacer.get());
    engine.RemoveFrameService(&cameras);
  }
};

RunCommand::RunCommand(RunOptions options, std::ostream& out)
    : options_(std::move(options)), out_(out) {}

RunCommand::~RunCommand() = default;

int RunCommand::Start(std::istream& in) {
  std::optional<std::string> server;
  if (!options_.server.empty()) {
    server = ServerAddress(options_.server);
    if (!server) {
      out_ << "[error] --server " << options_.server
           << ": not an http:// or https:// address with a host\n";
      return kExitUsage;
    }
  }

  std::string system_language = LocaleLanguage::FromEnvironment();
  if (!options_.system_language.empty()) {
    const std::optional<std::string> language = LocaleLanguage::FromText(options_.system_language);
    if (!language) {
      out_ << "[error] --system-language " << options_.system_language
           << ": neither a language name (French, English, German...) nor a locale "
              "(fr_FR.UTF-8)\n";
      return kExitUsage;
    }
    system_language = *language;
  }

  if (!options_.script.empty()) {
    std::string error;
    std::optional<std::string> text = ReadScript(options_.script, in, error);
    if (!text) {
      out_ << "[error] " << error << "\n";
      return kExitUsage;
    }
    script_ = VisitScript::Parse(*text);
    if (!script_->ok()) {
      // Nothing runs, so nothing in the data folder changes for a script that cannot finish.
      for (const VisitScript::Error& error : script_->errors()) {
        out_ << "[error] " << error.ToString() << "\n";
      }
      return kExitFailed;
    }
  }

  std::unique_ptr<BundleFiles> files = OpenBundleFiles(options_.bundle);
  LoadedBundle loaded = BundleLoader::Load(*files);
  // What `visit check` rejects is not run either: a bundle that reads well can still name two
  // interest points alike or give a game the name of an app scene.
  if (BundleProblems problems = BundleChecker::Check(*files, loaded); !problems.empty()) {
    for (const BundleProblem& problem : problems) {
      out_ << "[error] " << problem.ToString() << "\n";
    }
    out_ << "[error] " << files->Description() << ": cannot be run (see visit check)\n";
    return kExitFailed;
  }
  if (server) loaded.bundle.server.address = *server;

  data_root_ = options_.data.empty() ? DesktopDataFolder::DefaultRoot() : options_.data;
  services_ =
      std::make_unique<Services>(std::move(files), std::move(loaded.bundle), out_, data_root_);
  Services& s = *services_;
  data_root_ = s.data.Path();
  if (options_.preview) {
    // Forgetting the downloaded copies and their versions makes this run fetch the bundle's own.
    for (const BundleLanguageVersion& entry : s.bundle.languages.versions) {
      (void)s.data.DeleteFile(s.bundle.languages.directory + entry.name);
      s.preferences.DeleteKey(entry.name);
    }
  }
  s.system.SetSystemLanguage(system_language);
  s.system.SetDevelopmentBuild(options_.development);
  s.cameras.SetCameras(HeadlessCameraFeeds::StandardCameras(options_.cameras));
  s.permissions.SetGranted(options_.camera_permission);
  s.engine.AddFrameService(&s.cameras);
  if (server) {
    s.http = std::make_unique<DesktopHttpClient>();
    s.pacer = std::make_unique<WallClockPacer>(s.engine);
    s.engine.AddFrameService(s.pacer.get());
  } else {
    auto published = std::make_unique<HeadlessHttpClient>();
    ServePublishedFiles(*s.files, s.bundle, *published);
    s.http = std::move(published);
  }
  s.http->SetTimeouts(s.bundle.server.connect_timeout_seconds,
                      s.bundle.server.total_timeout_seconds);
  s.http->SetMaxBodyBytes(static_cast<std::size_t>(s.bundle.server.max_download_bytes));
  s.scoped_http = std::make_unique<ScopedService<HttpClient>>(s.http.get());
  s.engine.AddFrameService(s.http.get());
  s.runner.SetEcho(options_.echo);
  Screen::SetPixelSize(options_.screen_width, options_.screen_height);
  s.runner.SetScreenshotTaker([&s](const std::string& file, std::string& error) {
    if (!s.offscreen) s.offscreen = std::make_unique<OffscreenRenderer>();
    PixelImage image;
    if (!s.offscreen->Capture(s.engine.scenes(), image, error)) return false;
    return PngFile::Write(file, image, error);
  });

  s.app = VisitApp::Start(s.bundle, *s.files, s.engine);
  s.runner.SetStateProvider([app = s.app.get()] { return app->State(); });
  return kExitOk;
}

int RunCommand::Run() {
  Services& s = *services_;
  if (script_) {
    const ScriptRunner::Result result = s.runner.Run(*script_);
    return result.ok() ? kExitOk : kExitFailed;
  }
  const bool settled = Settle();
  out_ << s.runner.Show();
  out_ << StateJson() << "\n";
  if (!settled) {
    out_ << "[error] the start-up did not settle within " << kSettleSeconds << " seconds\n";
    return kExitFailed;
  }
  return kExitOk;
}

bool RunCommand::Settled() const {
  const SceneManager& scenes = services_->engine.scenes();
  for (const char* scene : kResidentScenes) {
    if (!scenes.IsLoaded(scene)) return false;
  }
  if (const LanguageDownloader* downloader = scenes.FindFirstActive<LanguageDownloader>()) {
    if (!downloader->check_done()) return false;
  }
  if (const Splashscreen* splash = scenes.FindFirstActive<Splashscreen>()) {
    const ElementGroup* group = splash->_canvasGroup.get();
    if (group && (group->alpha() > 0 || group->blocks_hits())) return false;
  }
  return true;
}

bool RunCommand::Settle() {
  Engine& engine = services_->engine;
  const double end = engine.clock().real_time_precise() + kSettleSeconds;
  // At least one frame: before it, nothing has started.
  do {
    engine.Step();
  } while (!Settled() && engine.clock().real_time_precise() < end);
  return Settled();
}

ScriptRunner::Result RunCommand::Execute(const VisitScript::Command& command) {
  return services_->runner.Execute(command);
}

std::string RunCommand::StateJson() const { return services_->app->StateJson(); }

Engine& RunCommand::engine() { return services_->engine; }

VisitApp& RunCommand::app() { return *services_->app; }

void RunCommand::Register(CLI::App& visit, int& exit_status) {
  auto options = std::make_shared<RunOptions>();
  CLI::App* run = visit.add_subcommand(
      "run",
      "Run a visit headless and print its transcript: every log line as [info], [warning] or "
      "[error] TEXT, and what the script asks for. Script lines: frames N, wait SECONDS, tap "
      "TARGET, tap X Y, drag TARGET TARGET [TARGET...], swipe X1 Y1 X2 Y2, turn YAW PITCH ROLL, show, "
      "state, screenshot FILE.png, quit, and # comments (see docs/running.md). "
      "Without a script, runs until the start-up settles, then shows the screen and the "
      "state. Exit status 0 when all went well, 1 when visit check rejects the bundle or a "
      "script line failed, 2 on wrong usage.");
  run->add_option("--bundle", options->bundle,
                  "The bundle folder (holding visit.json); the built-in demo when left out")
      ->type_name("DIR");
  run->add_option("--data", options->data,
                  "The data folder for the progress, the preferences and the downloaded "
                  "language files; $XDG_DATA_HOME/heritage-visit when left out")
      ->type_name("DIR")
      ->check(NotEmptyOption());
  run->add_option("--script", options->script, "The script to run, - for the standard input")
      ->type_name("FILE|-");
  // Left out, the language comes from the environment, as for any desktop program.
  options->system_language.clear();
  run->add_option("--system-language", options->system_language,
                  "The device's language: an English name in any case (French, english...) or "
                  "a locale (fr, fr_FR.UTF-8); from LC_ALL, LC_MESSAGES or LANG when left out")
      ->type_name("NAME|LOCALE");
  run->add_option("--server", options->server,
                  "Download the language files from this content server, over the network, "
                  "in place of the bundle's own published files")
      ->type_name("URL")
      ->check(NotEmptyOption());
  run->add_option_function<std::string>(
         "--screen",
         [options](const std::string& text) {
           if (!ParseScreenSize(text, options->screen_width, options->screen_height)) {
             throw CLI::ValidationError("--screen", "expected WIDTHxHEIGHT in pixels, each from 1 to " +
                                                        std::to_string(kMaxScreenSide));
           }
         },
         "The screen's size in pixels, 1080x1920 when left out: the interface is laid out "
         "for it (scaled from 1080 x 1920) and screenshots are drawn at it")
      ->type_name("WIDTHxHEIGHT");
  run->add_flag("--echo", options->echo, "Print each script line as \"> LINE\" before it runs");
  run->add_flag("--development", options->development,
                "Run as a development build: the scene loader's and the progress check's debug "
                "lines are written too");
  run->add_option("--cameras", options->cameras,
                  "The phone's cameras: 0 (none), 1 (a back camera) or 2 (back and front); "
                  "their feeds show a moving test pattern")
      ->check(CLI::IsMember({0, 1, 2}))
      ->type_name("0|1|2")
      ->capture_default_str();
  run->add_option_function<std::string>(
         "--camera-permission",
         [options](const std::string& answer) { options->camera_permission = answer == "grant"; },
         "Whether the visitor grants the camera permission when the app asks: grant (the "
         "default) or deny")
      ->check(CLI::IsMember({"grant", "deny"}))
      ->type_name("grant|deny");
  run->callback([options, &exit_status] {
    RunCommand command(*options, std::cout);
    exit_status = command.Start(std::cin);
    if (exit_status == kExitOk) exit_status = command.Run();
    std::cout.flush();
  });
}

void AddRunCommands(CLI::App& visit, int& exit_status) {
  RunCommand::Register(visit, exit_status);
  AddTourCommand(visit, exit_status);
}

}  // namespace hv

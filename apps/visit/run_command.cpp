#include "run_command.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>
#include <thread>

#include "app/app_scene_names.h"
#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/demo_bundle.h"
#include "authoring/scenes/visit_app.h"
#include "authoring/script/transcript_log_sink.h"
#include "exit_status.h"
#include "headless_backend_set.h"
#include "localisation/language_downloader.h"
#include "platform/backends/desktop/offscreen_renderer.h"
#include "platform/render/png_file.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/system/locale_language.h"
#include "platform/system/scoped_log_sink.h"
#include "tour_command.h"
#include "ui/splashscreen.h"
#include "visit_host.h"

namespace hv {

namespace {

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

void AddDisplayOptions(CLI::App& command, float& text_scale, bool& reduce_motion) {
  command
      .add_option("--text-scale", text_scale,
                  "The device's text size, from 1 (as designed) to 2 (twice as large); the app "
                  "follows it until the visitor picks a size in the settings")
      ->check(CLI::Range(1.0f, 2.0f))
      ->type_name("FACTOR");
  command.add_flag("--reduce-motion", reduce_motion,
                   "The device asks apps for less motion: fades become near cuts and the 360 "
                   "view waits to be asked before it follows the phone, until the visitor "
                   "chooses in the settings");
}

const CLI::Validator& NotEmptyOption() {
  // An empty value would otherwise read as the option left out and pick the default, such as
  // the visitor's own data folder, when a script's variable was not set.
  static const CLI::Validator validator(
      [](const std::string& value) { return value.empty() ? "must not be empty" : std::string(); },
      "", "NOT EMPTY");
  return validator;
}

// Declared in the order they must come up; they go down in reverse, the host's scenes first,
// while every service they may call at deactivation is still there.
struct RunCommand::Services {
  std::unique_ptr<BundleFiles> files;
  VisitBundle bundle;
  TranscriptLogSink sink;
  ScopedLogSink scoped_sink{&sink};
  HeadlessBackendSet backends;
  VisitHost host;
  // Made at the first screenshot: a run without one touches no GL.
  std::unique_ptr<OffscreenRenderer> offscreen;

  Services(std::unique_ptr<BundleFiles> bundle_files, VisitBundle visit, std::ostream& out,
           const HeadlessBackendSet::Options& options, const std::function<void(Backends&)>& choose)
      : files(std::move(bundle_files)),
        bundle(std::move(visit)),
        sink(out),
        backends(options, *files, bundle),
        host(Chosen(backends, choose), *files, out) {}

  static Backends Chosen(HeadlessBackendSet& set, const std::function<void(Backends&)>& choose) {
    Backends chosen = set.backends();
    if (choose) choose(chosen);
    return chosen;
  }

  ~Services() {
    offscreen.reset();
    host.Stop();
    Screen::Reset();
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
  if (BundleProblems problems = BundleChecker::CheckToRun(*files, loaded); !problems.empty()) {
    for (const BundleProblem& problem : problems) {
      out_ << "[error] " << problem.ToString() << "\n";
    }
    out_ << "[error] " << files->Description() << ": cannot be run (see visit check)\n";
    return kExitFailed;
  }
  if (server) loaded.bundle.server.address = *server;

  data_root_ = options_.data.empty() ? PosixDataFolder::DefaultRoot() : options_.data;
  HeadlessBackendSet::Options set;
  set.data_root = data_root_;
  set.development = options_.development;
  set.system_language = system_language;
  set.cameras = options_.cameras;
  set.camera_permission = options_.camera_permission;
  set.text_scale = options_.text_scale;
  set.reduce_motion = options_.reduce_motion;
  if (server) set.server = *server;
  services_ =
      std::make_unique<Services>(std::move(files), std::move(loaded.bundle), out_, set, choose_);
  Services& s = *services_;
  data_root_ = s.backends.data().Path();
  if (options_.preview) {
    // Forgetting the downloaded copies and their versions makes this run fetch the bundle's own.
    for (const BundleLanguageVersion& entry : s.bundle.languages.versions) {
      (void)s.backends.data().DeleteFile(s.bundle.languages.directory + entry.name);
      s.backends.preferences().DeleteKey(entry.name);
    }
  }
  ScriptRunner& runner = s.host.runner();
  runner.SetEcho(options_.echo);
  Screen::SetPixelSize(options_.screen_width, options_.screen_height, options_.pixels_per_point);
  runner.SetScreenshotTaker([&s](const std::string& file, std::string& error) {
    if (!s.offscreen) s.offscreen = std::make_unique<OffscreenRenderer>();
    PixelImage image;
    if (!s.offscreen->Capture(s.host.engine().scenes(), image, error)) return false;
    const Status written = PngFile::Write(file, image);
    error = written.error();
    return written.ok();
  });
  s.host.Start(s.bundle);
  return kExitOk;
}

int RunCommand::Run() {
  Services& s = *services_;
  if (script_) {
    const ScriptRunner::Result result = s.host.runner().Run(*script_);
    return result.ok() ? kExitOk : kExitFailed;
  }
  const bool settled = Settle();
  out_ << s.host.runner().Show();
  out_ << StateJson() << "\n";
  if (!settled) {
    out_ << "[error] the start-up did not settle within " << kSettleSeconds << " seconds\n";
    return kExitFailed;
  }
  return kExitOk;
}

bool RunCommand::Settled() const {
  const SceneManager& scenes = services_->host.engine().scenes();
  for (const char* scene : AppSceneNames::kResident) {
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
  Engine& engine = services_->host.engine();
  const double end = engine.clock().real_time_precise() + kSettleSeconds;
  // At least one frame: before it, nothing has started.
  do {
    engine.Step();
  } while (!Settled() && engine.clock().real_time_precise() < end);
  return Settled();
}

ScriptRunner::Result RunCommand::Execute(const VisitScript::Command& command) {
  return services_->host.runner().Execute(command);
}

std::string RunCommand::StateJson() const { return services_->host.app().StateJson(); }

Engine& RunCommand::engine() { return services_->host.engine(); }

VisitApp& RunCommand::app() { return services_->host.app(); }

VisitHost& RunCommand::host() { return services_->host; }

void RunCommand::Register(CLI::App& visit, int& exit_status) {
  auto options = std::make_shared<RunOptions>();
  CLI::App* run = visit.add_subcommand(
      "run",
      "Run a visit headless and print its transcript: every log line as [info], [warning] or "
      "[error] TEXT, and what the script asks for. Script lines: frames N, wait SECONDS, tap "
      "TARGET, tap X Y, drag TARGET TARGET [TARGET...], swipe X1 Y1 X2 Y2, turn YAW PITCH ROLL, "
      "orient 0|90|180|270, key tab|shift+tab|enter|space|escape|left|right|up|down, show, a11y, "
      "state, screenshot FILE.png, quit, and # comments (see "
      "docs/running.md). Without a script, runs until the start-up settles, then shows the "
      "screen and the state. Exit status 0 when all went well, 1 when the bundle cannot run "
      "(what visit check would refuse, judged from the files' headers: a file broken further "
      "in is reported when it is first used) or a script line failed, 2 on wrong usage.");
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
             throw CLI::ValidationError("--screen",
                                        "expected WIDTHxHEIGHT in pixels, each from 1 to " +
                                            std::to_string(kMaxScreenSide));
           }
         },
         "The screen's size in pixels, 1080x1920 when left out: the interface is laid out "
         "for it (scaled from 1080 x 1920, or from 1920 x 1080 when wider than tall) and "
         "screenshots "
         "are drawn at it")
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
  AddDisplayOptions(*run, options->text_scale, options->reduce_motion);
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

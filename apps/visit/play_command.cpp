#include "play_command.h"

#include <SDL2/SDL.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/demo_bundle.h"
#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/visit_app.h"
#include "desktop_backend_set.h"
#include "exit_status.h"
#include "localisation/language_manager.h"
#include "platform/backends/desktop/sdl_keyboard.h"
#include "platform/backends/desktop/sdl_pointer.h"
#include "platform/backends/desktop/sdl_window.h"
#include "platform/backends/gl/gl_graphics_device.h"
#include "platform/core/frame_pacer.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/toolkit/frame_renderer.h"
#include "platform/toolkit/keyboard_focus.h"
#include "run_command.h"
#include "visit_host.h"

namespace hv {
namespace {

constexpr double kWatchSeconds = 0.5;

// What the bundle's files look like now: their paths, sizes and change times.
std::string BundleSignature(const std::filesystem::path& folder) {
  // The text is only compared with an earlier one, never parsed. Errors do not throw: a folder
  // that cannot be opened gives an empty text, and a failed step ends the walk with what was
  // gathered so far.
  std::ostringstream out;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // An error on one entry does not end the walk, because increment(ec) sets the code anew before
    // the loop tests it.
    if (!it->is_regular_file(ec)) continue;
    out << it->path().string() << ' ' << it->file_size(ec) << ' '
        << it->last_write_time(ec).time_since_epoch().count() << '\n';
  }
  return out.str();
}

// Whether the bundle would run and passes `visit check`; its problems are printed otherwise.
bool BundleIsSound(const std::string& folder) {
  std::unique_ptr<BundleFiles> files = OpenBundleFiles(folder);
  LoadedBundle loaded = BundleLoader::Load(*files);
  const BundleProblems problems = BundleChecker::CheckToRun(*files, loaded);
  for (const BundleProblem& problem : problems)
    std::cout << "[error] " << problem.ToString() << "\n";
  if (!problems.empty()) {
    std::cout << "[error] " << files->Description()
              << ": not reloaded, the last good bundle stays on screen\n";
  }
  return problems.empty();
}

}  // namespace

int PlayCommand::Run() {
  if (options_.watch && options_.bundle.empty()) {
    std::cout << "[error] --watch needs --bundle: the built-in demo does not change\n";
    return kExitUsage;
  }
  // SDL's own handlers turn Ctrl+C and a termination request into a quit event.
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    std::cout << "[error] " << SDL_GetError() << "\n";
    return kExitFailed;
  }
  int status = kExitOk;
  {
    SdlWindow window;
    std::string error;
    if (!window.Open("Heritage Visit", options_.width, options_.height, error)) {
      std::cout << "[error] " << error << "\n";
      SDL_Quit();
      return kExitFailed;
    }
    GlGraphicsDevice device;
    if (!device.ok()) {
      std::cout << "[error] " << device.error() << "\n";
      SDL_Quit();
      return kExitFailed;
    }
    FrameRenderer renderer;
    // The window's services outlive the runs that a reload starts, whose scenes hold the
    // camera feeds.
    DesktopBackendSet desktop(renderer, device, std::cout);

    RunOptions run_options;
    run_options.bundle = options_.bundle;
    run_options.data = options_.data;
    run_options.server = options_.server;
    run_options.preview = options_.watch;
    run_options.text_scale = options_.text_scale;
    run_options.reduce_motion = options_.reduce_motion;
    window.DrawableSize(run_options.screen_width, run_options.screen_height);
    // A window's pixels a point: its drawable's width over its own, 1 unless the desktop scales.
    auto pixels_per_point = [&window](int drawable_width) {
      int width = 0, height = 0;
      window.Size(width, height);
      return width > 0 ? static_cast<float>(drawable_width) / static_cast<float>(width) : 0.0f;
    };
    run_options.pixels_per_point = pixels_per_point(run_options.screen_width);

    std::unique_ptr<RunCommand> run;
    std::unique_ptr<SdlPointer> pointer;
    std::unique_ptr<KeyboardFocus> focus;
    std::unique_ptr<SdlKeyboard> keyboard;
    auto start = [&]() -> int {
      keyboard.reset();
      focus.reset();
      renderer.SetFocusRing(std::nullopt);
      pointer.reset();
      run.reset();
      run = std::make_unique<RunCommand>(run_options, std::cout);
      run->ChooseBackends([&desktop](Backends& backends) { desktop.Choose(backends); });
      std::istringstream no_input;
      const int started = run->Start(no_input);
      if (started != kExitOk) return started;
      pointer = std::make_unique<SdlPointer>(run->host().pointer());
      focus = std::make_unique<KeyboardFocus>(run->host().pointer());
      keyboard = std::make_unique<SdlKeyboard>(*focus);
      const std::optional<std::string> title =
          run->app().assets().language_manager()->GetText("header_title");
      desktop.SetAlbum(title.value_or(""));
      return kExitOk;
    };
    status = start();
    std::string signature = options_.watch ? BundleSignature(options_.bundle) : std::string();
    // The window's frames keep to the visit's frame rate, and each advances its clock by the
    // real time it covers.
    const auto started = std::chrono::steady_clock::now();
    auto seconds_since = [started](std::chrono::steady_clock::time_point at) {
      return std::chrono::duration<double>(at - started).count();
    };
    FramePacer pacer;
    auto next_watch = started;
    bool quit = status != kExitOk;
    while (!quit) {
      int window_width = 0, window_height = 0;
      window.Size(window_width, window_height);
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) quit = true;
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                              event.window.event == SDL_WINDOWEVENT_RESIZED)) {
          window.DrawableSize(run_options.screen_width, run_options.screen_height);
          run_options.pixels_per_point = pixels_per_point(run_options.screen_width);
          Screen::SetPixelSize(run_options.screen_width, run_options.screen_height,
                               run_options.pixels_per_point);
          window.Size(window_width, window_height);
        }
        pointer->Handle(event, window_width, window_height);
        keyboard->Handle(event, run->engine().scenes());
        desktop.sensors().Handle(event);
      }
      if (quit) break;
      double elapsed = 0;
      if (pacer.Tick(seconds_since(std::chrono::steady_clock::now()),
                     run->engine().clock().frame_rate(), elapsed)) {
        desktop.sensors().Update(elapsed);
        run->engine().StepAfter(elapsed);
        focus->Update(run->engine().scenes());
        renderer.SetFocusRing(focus->ring());
        renderer.Render(run->engine().scenes(), device);
        window.Present();
        // The log reaches a terminal or a file as it happens.
        std::cout.flush();
      }

      const auto now = std::chrono::steady_clock::now();
      if (options_.watch && now >= next_watch) {
        next_watch = now + std::chrono::milliseconds(static_cast<int>(kWatchSeconds * 1000));
        std::string current = BundleSignature(options_.bundle);
        if (current != signature) {
          signature = std::move(current);
          std::cout << "[info] the bundle changed: reloading\n";
          if (BundleIsSound(options_.bundle) && start() != kExitOk) {
            // The check passed but the start failed: nothing is left to show.
            status = kExitFailed;
            break;
          }
        }
      }
      // Events wait meanwhile: a turn of the loop is at most a frame late in taking them.
      const double wait = pacer.next_due() - seconds_since(std::chrono::steady_clock::now());
      if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    pointer.reset();
    run.reset();
  }
  SDL_Quit();
  std::cout.flush();
  return status;
}

void PlayCommand::Register(CLI::App& visit, int& exit_status) {
  auto options = std::make_shared<PlayOptions>();
  CLI::App* play = visit.add_subcommand(
      "play",
      "Play a visit in a desktop window (OpenGL ES through SDL2), with the real data folder "
      "and network as in visit run. The mouse or a finger is the visitor's finger; the arrow "
      "keys or W A S D, or a drag with the right mouse button, turn and tilt the phone (a "
      "gyroscope that SDL finds is used too), and the arrows turn the 360 view once its phone "
      "motion is off. Tab, Shift+Tab, Enter, Space and Escape play without the mouse. Sounds "
      "play on the computer's speakers. Close the window to quit.");
  play->add_option("--bundle", options->bundle,
                   "The bundle folder (holding visit.json); the built-in demo when left out")
      ->type_name("DIR");
  play->add_option("--data", options->data,
                   "The data folder for the progress, the preferences and the downloaded "
                   "language files; $XDG_DATA_HOME/heritage-visit when left out")
      ->type_name("DIR");
  play->add_option("--server", options->server,
                   "Download the language files from this content server, over the network, "
                   "in place of the bundle's own published files")
      ->type_name("URL");
  play->add_flag("--watch", options->watch,
                 "Reload the bundle when one of its files changes, keeping the progress; the "
                 "bundle's language files win over copies downloaded earlier; a bundle that "
                 "fails visit check keeps the last good one on screen");
  AddDisplayOptions(*play, options->text_scale, options->reduce_motion);
  play->callback([options, &exit_status] {
    PlayCommand command(*options);
    exit_status = command.Run();
  });
}

void AddPlayCommand(CLI::App& visit, int& exit_status) {
  PlayCommand::Register(visit, exit_status);
}

}  // namespace hv

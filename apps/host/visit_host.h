#pragma once

#include <iosfwd>
#include <memory>
#include <vector>

#include "authoring/script/script_runner.h"
#include "backends.h"
#include "platform/input/queued_pointer.h"

namespace hv {

class BundleFiles;
class Engine;
class FontStack;
class HeadlessOverlay;
class PhysicsWorld;
class VisitApp;
class VisitResourceStore;
struct VisitBundle;

// Every way the visit runs (`visit run`, `visit tour`, `visit play`, the browser, a test) is
// this host over a different set of backends. It installs every service of the set and the
// bundle's built-in resources, registers the frame services in one order (the pointer, the
// physics world, the cameras, the pacer, the HTTP client), starts the app, and tears it all
// down in reverse. The pointer and the script stepper are its own, above the backends, so that
// a script, a mouse and a finger reach the logic by the same path in every build.
//
//   TranscriptLogSink sink(std::cout);      // the caller's log sink
//   ScopedLogSink scoped(&sink);
//   HeadlessBackendSet set(...);            // outlives the host
//   VisitHost host(set.backends(), files, std::cout);
//   host.Start(bundle);
//   host.runner().Run(script);
class VisitHost {
 public:
  // Runs on an engine of its own; `script_out` takes what scripts print.
  VisitHost(const Backends& backends, const BundleFiles& files, std::ostream& script_out);
  // Runs on the caller's engine, which must be stopped (Stop()) before it goes.
  VisitHost(Engine& engine, const Backends& backends, const BundleFiles& files,
            std::ostream& script_out);
  ~VisitHost();
  VisitHost(const VisitHost&) = delete;
  VisitHost& operator=(const VisitHost&) = delete;

  // Starts the app on the bundle, before its first frame; the bundle and the files outlive
  // the host.
  void Start(const VisitBundle& bundle);
  // Unloads the scenes and takes the frame services off the engine; the services stay
  // installed until the host goes. Once only; the destructor calls it when nobody has.
  void Stop();

  Engine& engine() { return *engine_; }
  QueuedPointer& pointer() { return pointer_; }
  ScriptRunner& runner() { return *runner_; }
  HeadlessOverlay& overlay() { return *overlay_; }
  bool started() const { return app_ != nullptr; }
  VisitApp& app() { return *app_; }

  // One installed service, put back as it was when the host goes.
  class Installation {
   public:
    virtual ~Installation() = default;
  };

 private:
  void Install(const Backends& backends, const BundleFiles& files, std::ostream& script_out);

  // Declared in the order they come up. The app outlives the engine: its scenes point at the
  // assets it holds.
  const BundleFiles* files_ = nullptr;
  std::unique_ptr<VisitResourceStore> resources_;
  // The bundle's fonts before the built-in one, installed by Start.
  std::unique_ptr<FontStack> fonts_;
  std::vector<std::unique_ptr<Installation>> installed_;
  std::unique_ptr<VisitApp> app_;
  std::unique_ptr<Engine> owned_engine_;
  Engine* engine_ = nullptr;
  QueuedPointer pointer_;
  std::unique_ptr<HeadlessOverlay> overlay_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<ScriptRunner> runner_;
  std::vector<FrameService*> frame_services_;
  bool stopped_ = false;
};

}  // namespace hv

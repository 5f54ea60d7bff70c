#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle_fixture.h"
#include "authoring/scenes/visit_app.h"
#include "backends.h"
#include "platform/backends/headless/headless_http_client.h"
#include "platform/backends/headless/headless_preference_store.h"
#include "platform/backends/headless/headless_sensors.h"
#include "platform/backends/headless/headless_system_info.h"
#include "platform/backends/posix/posix_data_folder.h"
#include "platform/core/rect.h"
#include "support/temp_folder.h"
#include "support/world_test.h"
#include "visit_host.h"

namespace hv::test {

// The app built from a small bundle written to a temporary folder, run by the visit host on a
// backend set of the fixture's own: headless services and a real temporary data folder. Two
// interest points, each with a quiz ("Quiz One", "Quiz Two"), French texts. The visitor taps
// through the host's queued pointer and the pointer event system.
class VisitAppTest : public WorldTest {
 protected:
  VisitAppTest();
  void TearDown() override;

  // Writes the bundle, loads it and starts the app; `edit` may change the loaded bundle first.
  void Start(const std::function<void(VisitBundle&)>& edit = {});
  // The built-in demo instead of the small bundle.
  void StartDemo();
  // The fixture's backend set, as the host installs it.
  Backends backends();
  SmallBundle& bundle() { return bundle_; }
  VisitApp& app() { return *app_; }
  const VisitAssets& assets() { return app_->assets(); }
  HeadlessPreferenceStore& preferences() { return preferences_; }
  HeadlessSensors& sensors() { return sensors_; }
  HeadlessSystemInfo& system() { return system_; }

  // The element at `path` ("Scene:Root/Child"), or a test failure.
  SceneObject* Find(const std::string& path);
  bool CanBePressed(const std::string& path);
  // Where the element at `path` is on the screen, in pixels; empty (and a test failure) when
  // there is none.
  Rect RectOf(const std::string& path);
  // The host's pointer, as a keyboard's activation reaches it.
  PointerScript& pointer() { return host_->pointer(); }
  // A finger down at the element's centre for one frame, lifted the next.
  void Tap(const std::string& path);
  // A finger pressed at `from`, moved to `to` in `steps` frames, lifted.
  void Drag(Vector2 from, Vector2 to, int steps);
  // Frames until the splash has dissolved.
  void WaitForSplash();

  // Whether the scene's content child is active.
  bool Shown(const std::string& scene);
  std::vector<std::string> LoadedScenes();
  std::string Text(const std::string& key);
  std::string SaveFile();
  // The log lines written since the last call.
  std::vector<std::string> NewLogLines();
  std::string SaveEntry(int id, bool intro, bool document, bool view, bool game, bool completed);

 private:
  SmallBundle bundle_;
  TemporaryFolder bundle_folder_;
  TempFolder data_folder_;
  PosixDataFolder data_{data_folder_.path().string()};
  HeadlessPreferenceStore preferences_;
  HeadlessSystemInfo system_;
  HeadlessHttpClient http_;
  HeadlessSensors sensors_;
  std::unique_ptr<BundleFiles> files_;
  LoadedBundle loaded_;
  std::ostringstream script_out_;
  // Installs the backends above once the bundle is known; goes before them.
  std::unique_ptr<VisitHost> host_;
  VisitApp* app_ = nullptr;
  std::size_t log_seen_ = 0;
};

}  // namespace hv::test

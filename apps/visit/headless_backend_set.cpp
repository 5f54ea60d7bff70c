#include "headless_backend_set.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/bundle_files.h"
#include "authoring/bundle/visit_bundle.h"
#include "authoring/publishing/bundle_publisher.h"
#include "platform/backends/bullet/bullet_physics_engine.h"
#include "platform/backends/desktop/desktop_http_client.h"
#include "platform/backends/headless/headless_http_client.h"
#include "platform/core/frame_loop.h"
#include "platform/core/frame_service.h"

namespace hv {
namespace {

// Holds each frame back until its run time has passed on the wall clock, so that a real
// network's answers and time-outs keep their meaning against the app's own waits.
class WallClockPacer : public FrameService {
 public:
  WallClockPacer() : start_(std::chrono::steady_clock::now()) {}

  void OnFrameStart() override {
    const auto due =
        start_ +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(FrameLoop::Current().clock().real_time_precise()));
    std::this_thread::sleep_until(due);
  }

 private:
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

}  // namespace

HeadlessBackendSet::HeadlessBackendSet(const Options& options, const BundleFiles& files,
                                       const VisitBundle& bundle)
    : data_(options.data_root),
      preferences_(std::filesystem::path(data_.Path()) / kPreferenceFile) {
  system_.SetSystemLanguage(options.system_language);
  system_.SetDevelopmentBuild(options.development);
  system_.SetSystemTextScale(options.text_scale);
  system_.SetSystemReducesMotion(options.reduce_motion);
  // Held upright in portrait, as a visitor holds it in the 360 view; a phone lying flat
  // would show the floor and none of the hotspots.
  sensors_.SetAttitude(Quaternion::AngleAxis(90, {1, 0, 0}));
  cameras_.SetCameras(HeadlessCameraFeeds::StandardCameras(options.cameras));
  permissions_.SetGranted(options.camera_permission);
  if (!options.server.empty()) {
    http_ = std::make_unique<DesktopHttpClient>();
    pacer_ = std::make_unique<WallClockPacer>();
  } else {
    auto published = std::make_unique<HeadlessHttpClient>();
    ServePublishedFiles(files, bundle, *published);
    http_ = std::move(published);
  }
  http_->SetTimeouts(bundle.server.connect_timeout_seconds, bundle.server.total_timeout_seconds);
  http_->SetMaxBodyBytes(static_cast<std::size_t>(bundle.server.max_download_bytes));
}

HeadlessBackendSet::~HeadlessBackendSet() = default;

Backends HeadlessBackendSet::backends() {
  Backends b;
  b.system = &system_;
  b.data = &data_;
  b.preferences = &preferences_;
  b.http = http_.get();
  b.sensors = &sensors_;
  b.audio = &audio_;
  b.cameras = &cameras_;
  b.camera_frames = &cameras_;
  b.permissions = &permissions_;
  b.gallery = &gallery_;
  b.share = &share_;
  b.capture = &capture_;
  b.pacer = pacer_.get();
  b.physics = [] { return std::make_unique<BulletPhysicsEngine>(); };
  return b;
}

}  // namespace hv

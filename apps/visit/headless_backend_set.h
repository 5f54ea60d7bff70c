#pragma once

#include <memory>
#include <string>

#include "backends.h"
#include "platform/backends/desktop/offscreen_screen_capture.h"
#include "platform/backends/headless/headless_audio.h"
#include "platform/backends/headless/headless_camera_feeds.h"
#include "platform/backends/headless/headless_permission_requester.h"
#include "platform/backends/headless/headless_photo_gallery.h"
#include "platform/backends/headless/headless_sensors.h"
#include "platform/backends/headless/headless_share_sheet.h"
#include "platform/backends/headless/headless_system_info.h"
#include "platform/backends/posix/posix_data_folder.h"
#include "platform/backends/posix/posix_preference_store.h"
#include "platform/net/http_client.h"

namespace hv {

class BundleFiles;
struct VisitBundle;

// The backends of `visit run` and `visit tour`: deterministic sensors, sound, cameras, gallery
// and share sheet, the data folder and preferences on real files, photographs drawn offscreen,
// and an HTTP client that answers from the bundle's published files, or a real one, paced to
// the wall clock, for a content server.
class HeadlessBackendSet {
 public:
  struct Options {
    std::string data_root;
    bool development = false;
    std::string system_language;
    int cameras = 2;
    bool camera_permission = true;
    float text_scale = 1;
    bool reduce_motion = false;
    // The content server to reach over the network; the bundle's published files when empty.
    std::string server;
  };

  HeadlessBackendSet(const Options& options, const BundleFiles& files, const VisitBundle& bundle);
  ~HeadlessBackendSet();
  HeadlessBackendSet(const HeadlessBackendSet&) = delete;
  HeadlessBackendSet& operator=(const HeadlessBackendSet&) = delete;

  Backends backends();

  PosixDataFolder& data() { return data_; }
  PosixPreferenceStore& preferences() { return preferences_; }
  HeadlessSensors& sensors() { return sensors_; }

  // The preference file inside the data folder.
  static constexpr const char* kPreferenceFile = "preferences.json";

 private:
  HeadlessSystemInfo system_;
  PosixDataFolder data_;
  PosixPreferenceStore preferences_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<FrameService> pacer_;
  HeadlessSensors sensors_;
  HeadlessAudio audio_;
  HeadlessCameraFeeds cameras_;
  HeadlessPermissionRequester permissions_;
  HeadlessPhotoGallery gallery_;
  HeadlessShareSheet share_;
  // Photographs drawn offscreen through EGL, opened at the first one.
  OffscreenScreenCapture capture_;
};

}  // namespace hv

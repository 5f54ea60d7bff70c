#pragma once

#include <string>

#include "backends.h"
#include "platform/backends/web/web_audio_output.h"
#include "platform/backends/web/web_camera_feeds.h"
#include "platform/backends/web/web_canvas_renderer.h"
#include "platform/backends/web/web_data_folder.h"
#include "platform/backends/web/web_file_handover.h"
#include "platform/backends/web/web_http_client.h"
#include "platform/backends/web/web_preference_store.h"
#include "platform/backends/web/web_screen_capture.h"
#include "platform/backends/web/web_sensors.h"
#include "platform/backends/web/web_system_info.h"

namespace hv {

// The browser's backends: its language, the data folder that IndexedDB keeps, fetch, device
// orientation and motion, Web Audio, getUserMedia, the page's canvas (drawn through WebGL) and
// its photograph, the picture handed to a download or the share sheet, and Bullet compiled to
// WebAssembly for the physics.
class WebBackendSet {
 public:
  // `data_folder` is the browser's folder that IndexedDB keeps; `canvas` the page's element.
  WebBackendSet(const std::string& data_folder, const char* canvas);
  WebBackendSet(const WebBackendSet&) = delete;
  WebBackendSet& operator=(const WebBackendSet&) = delete;

  Backends backends();

  WebHttpClient& http() { return http_; }
  WebCanvasRenderer& canvas() { return canvas_; }

 private:
  WebSystemInfo system_;
  WebDataFolder data_;
  WebPreferenceStore preferences_;
  WebHttpClient http_;
  WebSensors sensors_;
  WebAudioOutput audio_;
  // The browser asks the visitor when a camera opens.
  WebCameraFeeds cameras_;
  WebCanvasRenderer canvas_;
  WebScreenCapture capture_{canvas_};
  WebFileHandover handover_{data_};
};

}  // namespace hv

/*
 * Moves video frames from a browser media stream into a texture. Play asks the page for a stream
 * and keeps its integer handle; the page's side lives in Module.hvCameras.open under that handle
 * until Stop deletes it. Update first asks whether the video has moved on and how large it is,
 * then copies the pixels through a 2D canvas. That order matters, since the buffer is sized from
 * what the first call reports.
 */
#include "platform/backends/web/web_camera_texture.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "platform/backends/web/web_camera_feeds.h"

namespace hv {
namespace {

// The page keeps each stream with its video element under a handle; a stream the visitor
// refuses, or that a browser cannot open, simply never delivers a frame.
// clang-format off
EM_JS(int, hv_web_camera_start, (int front, int width, int height, int fps), {
  const streams = Module.hvCameras || (Module.hvCameras = { next: 1, open: {} });
  const handle = streams.next++;
  const video = document.createElement("video");
  video.muted = true;
  video.playsInline = true;
  const entry = { video: video, stream: null, lastTime: -1, canvas: null };
  streams.open[handle] = entry;
  const wanted = { facingMode: front ? "user" : "environment" };
  if (width > 0) wanted.width = { ideal: width };
  if (height > 0) wanted.height = { ideal: height };
  if (fps > 0) wanted.frameRate = { ideal: fps };
  navigator.mediaDevices.getUserMedia({ video: wanted, audio: false }).then(function (stream) {
    // The promise resolves later, perhaps after Stop has deleted the entry. Nothing else would
    // hold the stream then, so its tracks are stopped here, or the camera would stay on.
    if (!streams.open[handle]) { stream.getTracks().forEach(function (t) { t.stop(); }); return; }
    entry.stream = stream;
    video.srcObject = stream;
    return video.play();
  }).catch(function (error) { console.error("The camera cannot be opened: " + error.message); });
  return handle;
});

// Deleting the entry also calls off a start that still waits for permission: its callback finds no
// entry and stops the tracks it was given.
EM_JS(void, hv_web_camera_stop, (int handle), {
  const streams = Module.hvCameras;
  const entry = streams && streams.open[handle];
  if (!entry) return;
  if (entry.stream) entry.stream.getTracks().forEach(function (t) { t.stop(); });
  entry.video.srcObject = null;
  delete streams.open[handle];
});

// The video's size once it has a frame newer than the last one taken, else 0.
EM_JS(int, hv_web_camera_new_frame, (int handle, int* width, int* height), {
  const entry = Module.hvCameras && Module.hvCameras.open[handle];
  if (!entry || entry.video.readyState < 2 || entry.video.videoWidth === 0) return 0;
  if (entry.video.currentTime === entry.lastTime) return 0;
  entry.lastTime = entry.video.currentTime;
  HEAP32[width >> 2] = entry.video.videoWidth;
  HEAP32[height >> 2] = entry.video.videoHeight;
  return 1;
});

// Copies the video's frame, top row first, as RGBA into `out`.
EM_JS(void, hv_web_camera_copy, (int handle, unsigned char* out, int width, int height), {
  const entry = Module.hvCameras.open[handle];
  if (!entry.canvas) entry.canvas = document.createElement("canvas");
  const canvas = entry.canvas;
  if (canvas.width !== width || canvas.height !== height) { canvas.width = width; canvas.height = height; }
  const context = canvas.getContext("2d", { willReadFrequently: true });
  context.drawImage(entry.video, 0, 0, width, height);
  HEAPU8.set(context.getImageData(0, 0, width, height).data, out);
});
// clang-format on

}  // namespace

WebCameraTexture::WebCameraTexture(WebCameraFeeds& feeds, std::string device_name, int width,
                                   int height, int fps)
    : CameraTexture(std::move(device_name), width, height, fps), feeds_(feeds) {
  // Registered from construction on, playing or not. The destructor erases the same pointer, so
  // the feeds must outlive the texture.
  feeds_.textures_.push_back(this);
}

WebCameraTexture::~WebCameraTexture() {
  // The page's entry and the open camera do not end with the C++ object.
  Stop();
  std::erase(feeds_.textures_, this);
}

void WebCameraTexture::Play() {
  // A second Play keeps the running stream; opening another would lose the first one's handle.
  if (stream_ != 0) return;
  const std::string& name = device_name();
  // An unknown device name leaves stream_ at 0, so is_playing() stays false.
  if (name != WebCameraFeeds::kBackCamera && name != WebCameraFeeds::kFrontCamera) return;
  // The handle comes back at once, before the visitor has answered, so is_playing() can be true
  // while no frame has arrived.
  stream_ = hv_web_camera_start(name == WebCameraFeeds::kFrontCamera, requested_width(),
                                requested_height(), requested_fps());
}

void WebCameraTexture::Stop() {
  if (stream_ == 0) return;
  hv_web_camera_stop(stream_);
  stream_ = 0;
}

void WebCameraTexture::Update() {
  if (stream_ == 0) return;
  int width = 0;
  int height = 0;
  if (!hv_web_camera_new_frame(stream_, &width, &height)) return;
  // Four bytes per pixel: a frame of 640 by 480 takes 1,228,800 bytes.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  hv_web_camera_copy(stream_, rgba.data(), width, height);
  // The requested size is only an ideal for the browser, and the video's size can change while it
  // plays, so the texture follows the frame before it gets the pixels.
  if (this->width() != width || this->height() != height) SetSize(width, height);
  SetPixels(std::move(rgba));
  ++frame_count_;
}

}  // namespace hv

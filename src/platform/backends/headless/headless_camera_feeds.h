#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/frame_service.h"
#include "platform/media/camera_feeds.h"

namespace hv {

// One camera of a headless device: what it is called, which way it faces and the feed it
// delivers whatever size is asked for.
struct HeadlessCamera {
  CameraDevice device;
  int width = 1280;
  int height = 720;
  int rotation = 90;
  bool vertically_mirrored = false;
};

class HeadlessCameraTexture;

// Cameras whose feeds show a moving test pattern, set up by the run. As a frame service it
// moves every playing feed on at the start of each frame: a feed delivers its first frame a set
// number of frames after it starts playing (two by default, so the wait for a feed's real size
// shows once) and a new one each frame after that, so runs stay deterministic. The feeds must
// outlive the textures they make.
class HeadlessCameraFeeds : public CameraFeeds, public FrameService {
 public:
  // A phone's two cameras: the back one first, the front one last.
  HeadlessCameraFeeds() : HeadlessCameraFeeds(StandardCameras(2)) {}
  explicit HeadlessCameraFeeds(std::vector<HeadlessCamera> cameras);

  // None; a back camera "Back Camera" (1280 × 720, turned 90°); and a front camera "Front
  // Camera" (1280 × 720, turned 270°) after it. Counts above 2 are taken as 2.
  static std::vector<HeadlessCamera> StandardCameras(int count);

  void SetCameras(std::vector<HeadlessCamera> cameras) { cameras_ = std::move(cameras); }
  // Frames between Play and the first frame; feeds made afterwards take it.
  void SetStartFrames(int frames) { start_frames_ = frames; }

  std::vector<CameraDevice> devices() const override;
  std::unique_ptr<CameraTexture> MakeTexture(const std::string& device_name, int width, int height,
                                             int fps) override;

  // The setup of a device, or nullptr.
  const HeadlessCamera* Find(const std::string& device_name) const;

  void OnFrameStart() override;

 private:
  friend class HeadlessCameraTexture;

  std::vector<HeadlessCamera> cameras_;
  int start_frames_ = 2;
  std::vector<HeadlessCameraTexture*> textures_;
};

}  // namespace hv

#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/frame_service.h"
#include "platform/media/camera_feeds.h"

namespace hv {

class DesktopCameraTexture;

// The computer's cameras through Video4Linux2: every /dev/video* node that captures video,
// named by its card name and listed in node order. Desktop cameras face the user, so each is
// listed as front-facing. As a frame service it takes the latest frame of every playing feed
// at the start of each frame, without waiting for one. The feeds must outlive their textures.
class DesktopCameraFeeds : public CameraFeeds, public FrameService {
 public:
  // `devices` is where the video nodes are looked for.
  explicit DesktopCameraFeeds(std::filesystem::path devices = "/dev");

  std::vector<CameraDevice> devices() const override;
  std::unique_ptr<CameraTexture> MakeTexture(const std::string& device_name, int width, int height,
                                             int fps) override;

  void OnFrameStart() override;

  // The node of a device listed by devices(), or empty.
  std::string NodeOf(const std::string& device_name) const;

 private:
  friend class DesktopCameraTexture;

  struct Node {
    CameraDevice device;
    std::string path;
  };
  std::vector<Node> Scan() const;

  std::filesystem::path folder_;
  mutable std::vector<Node> nodes_;
  std::vector<DesktopCameraTexture*> textures_;
};

}  // namespace hv

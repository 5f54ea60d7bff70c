/*
 * Finds the machine's video capture nodes and hands out textures that stream from them. Calling
 * devices() scans the folder and stores the result in nodes_, and NodeOf later turns a listed name
 * back into a node path from that stored list. Textures add themselves to textures_ when built and
 * leave it when destroyed. OnFrameStart polls each one there, so nothing here runs on a thread of
 * its own.
 */
#include "platform/backends/desktop/desktop_camera_feeds.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/backends/desktop/desktop_camera_texture.h"

namespace hv {
namespace {

// The number of a "videoN" node, or -1.
int NodeNumber(const std::string& name) {
  // The size test turns away a bare "video", which has no digits to read.
  if (name.rfind("video", 0) != 0 || name.size() == 5) return -1;
  int n = 0;
  for (char c : name.substr(5)) {
    // The bound is tested before the next digit is added, so n stays at or below 1000009 and
    // cannot overflow. "video12" gives 12; "video1a" gives -1.
    if (c < '0' || c > '9' || n > 100000) return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

DesktopCameraFeeds::DesktopCameraFeeds(std::filesystem::path devices)
    : folder_(std::move(devices)) {}

std::vector<DesktopCameraFeeds::Node> DesktopCameraFeeds::Scan() const {
  std::vector<std::pair<int, std::string>> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const int n = NodeNumber(entry.path().filename().string());
    if (n >= 0) found.emplace_back(n, entry.path().string());
  }
  // Sorting on the number first puts video2 before video10, which sorting by path would not.
  std::sort(found.begin(), found.end());
  std::vector<Node> nodes;
  for (const auto& [number, path] : found) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    v4l2_capability caps{};
    const bool queried = ::ioctl(fd, VIDIOC_QUERYCAP, &caps) == 0;
    ::close(fd);
    if (!queried) continue;
    // With V4L2_CAP_DEVICE_CAPS set, capabilities covers the whole device and device_caps only
    // this node, so the narrower one decides.
    const std::uint32_t device_caps =
        (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
    // Metadata nodes of the same camera capture no pictures.
    if (!(device_caps & V4L2_CAP_VIDEO_CAPTURE) || !(device_caps & V4L2_CAP_STREAMING)) continue;
    std::string name(reinterpret_cast<const char*>(caps.card),
                     strnlen(reinterpret_cast<const char*>(caps.card), sizeof caps.card));
    if (name.empty()) name = path;
    // Two cameras of one model are told apart by their node.
    for (const Node& node : nodes) {
      // NodeOf returns the first match, so a second "Cam" at /dev/video2 becomes "Cam
      // (/dev/video2)" to stay reachable.
      if (node.device.name == name) name += " (" + path + ")";
    }
    Node node;
    node.device.name = std::move(name);
    node.device.is_front_facing = true;
    node.path = path;
    nodes.push_back(std::move(node));
  }
  return nodes;
}

std::vector<CameraDevice> DesktopCameraFeeds::devices() const {
  // The list NodeOf searches is replaced here and nowhere else, so before the first call every
  // name resolves to an empty path.
  nodes_ = Scan();
  std::vector<CameraDevice> out;
  for (const Node& node : nodes_) out.push_back(node.device);
  return out;
}

std::string DesktopCameraFeeds::NodeOf(const std::string& device_name) const {
  for (const Node& node : nodes_) {
    if (node.device.name == device_name) return node.path;
  }
  return {};
}

std::unique_ptr<CameraTexture> DesktopCameraFeeds::MakeTexture(const std::string& device_name,
                                                               int width, int height, int fps) {
  return std::make_unique<DesktopCameraTexture>(*this, device_name, width, height, fps);
}

void DesktopCameraFeeds::OnFrameStart() {
  for (DesktopCameraTexture* texture : textures_) texture->Poll();
}

}  // namespace hv

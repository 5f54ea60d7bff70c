#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace hv {

// A picture in memory: its name, its size in pixels and, when it was decoded, its RGBA pixels
// (four bytes each, top row first). A renderer uploads the pixels once per revision.
class Texture : public Object {
  HV_KIND(Texture)

 public:
  Texture(std::string name, int width, int height);
  // Takes `rgba` when it holds exactly width × height pixels; otherwise only the size is kept.
  Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

  int width() const { return width_; }
  int height() const { return height_; }

  // Empty for a texture known by its size alone; it then draws as plain white.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // New content, such as a camera frame; ignored unless it holds width × height pixels.
  void SetPixels(std::vector<std::uint8_t> rgba);
  // Grows with every change of the pixels, so that a renderer knows to upload them again.
  std::uint64_t revision() const { return revision_; }

 protected:
  // For pictures whose size changes while they live, such as a camera feed; the pixels go.
  void SetSize(int width, int height);

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t revision_ = 0;
};

}  // namespace hv

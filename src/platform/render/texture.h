#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace hv {

// A picture in memory: its name, its size in pixels and, when it was decoded, its RGBA pixels
// (four bytes each, top row first). A renderer uploads the pixels once per revision.
//
// A texture made from a source is known by its size alone until its pixels are first asked
// for: a visit's pictures are decoded when a screen first draws them, and their decoded copy
// goes once a renderer holds its own.
class Texture : public Object {
  HV_KIND(Texture)

 public:
  // Makes the pixels; what it gives is kept only when it holds width × height pixels.
  using PixelSource = std::function<std::vector<std::uint8_t>()>;

  Texture(std::string name, int width, int height);
  // Takes `rgba` when it holds exactly width × height pixels; otherwise only the size is kept.
  Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
  Texture(std::string name, int width, int height, PixelSource source);

  int width() const { return width_; }
  int height() const { return height_; }

  // Empty for a texture known by its size alone; it then draws as plain white. Made by the
  // source at the first call, and at the first after ReleasePixels; a source that gave nothing
  // is not asked again.
  const std::vector<std::uint8_t>& pixels() const;
  // Nothing to draw, known without making the pixels: none held and no source left to ask.
  bool empty() const { return pixels_.empty() && (!source_ || made_); }
  // For a renderer that has copied the pixels: a texture with a source lets its copy go, to be
  // made again if it is asked for once more; the revision stays. Others keep theirs.
  void ReleasePixels() const;
  // New content, such as a camera frame; ignored unless it holds width × height pixels. The
  // source, if any, is forgotten: these pixels are the texture's now.
  void SetPixels(std::vector<std::uint8_t> rgba);
  // Grows with every change of the pixels, so that a renderer knows to upload them again.
  std::uint64_t revision() const { return revision_; }

 protected:
  // For pictures whose size changes while they live, such as a camera feed; the pixels go.
  void SetSize(int width, int height);

 private:
  int width_;
  int height_;
  // A cache of the source's pixels where there is a source, hence mutable.
  mutable std::vector<std::uint8_t> pixels_;
  PixelSource source_;
  mutable bool made_ = false;
  std::uint64_t revision_ = 0;
};

}  // namespace hv

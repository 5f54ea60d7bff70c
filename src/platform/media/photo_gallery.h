#pragma once

#include <string>

#include "platform/system/status.h"

namespace hv {

// The device's photo gallery.
class PhotoGallery {
 public:
  virtual ~PhotoGallery() = default;

  // Copies the picture file at `path`, a file of the data folder, into the gallery as a new
  // picture: an earlier copy is never replaced.
  virtual Status AddPicture(const std::string& path) = 0;

  // The installed gallery; until the composition root installs one, a device without gallery
  // that refuses every picture. Not owned.
  static PhotoGallery* Current();
  static void Install(PhotoGallery* gallery);
};

}  // namespace hv

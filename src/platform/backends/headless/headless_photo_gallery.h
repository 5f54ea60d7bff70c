#pragma once

#include <string>
#include <vector>

#include "platform/media/photo_gallery.h"

namespace hv {

// A gallery that keeps the pictures it is given in memory and logs each one, so that a run's
// transcript shows what a phone's gallery would have received.
class HeadlessPhotoGallery : public PhotoGallery {
 public:
  Status AddPicture(const std::string& path) override;

  // The bytes of every picture added, in order.
  const std::vector<std::string>& pictures() const { return pictures_; }

 private:
  std::vector<std::string> pictures_;
};

}  // namespace hv

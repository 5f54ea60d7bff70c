#pragma once

#include <string>

#include "platform/system/status.h"

namespace hv {

// The platform's way of handing a file to another app (mail, messages, a viewer).
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;

  // Offers the file at `path`, a file of the data folder, without saying what it holds.
  virtual Status ShareFile(const std::string& path) = 0;

  // The installed share sheet; until the composition root installs one, a device that cannot
  // share. Not owned.
  static ShareSheet* Current();
  static void Install(ShareSheet* sheet);
};

}  // namespace hv

#pragma once

#include <string>

namespace hv {

// How messages name a file of the data folder: by its path inside the folder, so that a run's
// transcript does not depend on where the folder lies.
class DataFileName {
 public:
  // `path` without the data folder's path in front; other paths unchanged.
  static std::string Of(const std::string& path);
};

}  // namespace hv

#pragma once

#include "platform/backends/posix/posix_data_folder.h"

namespace hv {

// The data folder in the browser: files in a folder that WebStorage keeps in IndexedDB,
// stored there after every change.
class WebDataFolder : public PosixDataFolder {
 public:
  using PosixDataFolder::PosixDataFolder;

  Status WriteText(const std::string& path, std::string_view text) override;
  Status DeleteFile(const std::string& path) override;
  Status CreateDirectory(const std::string& path) override;
};

}  // namespace hv

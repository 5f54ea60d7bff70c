#pragma once

#include <string>

#include "platform/storage/data_folder.h"

namespace hv {

// The data folder of a run that has none: nothing exists and every change fails with a
// message, so the logic reports it as it would a read-only device and loses nothing silently.
class NullDataFolder : public DataFolder {
 public:
  std::string Path() const override { return {}; }
  bool FileExists(const std::string&) const override { return false; }
  Status WriteText(const std::string& path, std::string_view text) override;
  Status DeleteFile(const std::string& path) override;
  bool DirectoryExists(const std::string&) const override { return false; }
  Status CreateDirectory(const std::string& path) override;

 protected:
  std::optional<std::string> DoReadText(const std::string& path, std::string* error) const override;
};

}  // namespace hv

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/status.h"

namespace hv {

// The app's persistent data folder. Paths are full paths built from Path() ("<Path()>/save.txt");
// a path outside the folder is refused, so a name taken from outside input cannot reach other
// files.
class DataFolder {
 public:
  virtual ~DataFolder() = default;

  // The folder's path, without a trailing slash.
  virtual std::string Path() const = 0;

  // Whether a regular file exists at `path` (false for a directory).
  virtual bool FileExists(const std::string& path) const = 0;
  // The whole file, or nullopt with the reason in `error` (when given).
  std::optional<std::string> ReadText(const std::string& path, std::string* error = nullptr) const {
    return DoReadText(path, error);
  }
  // Creates or replaces the whole file; the parent directory must exist.
  virtual Status WriteText(const std::string& path, std::string_view text) = 0;
  // Succeeds when the file is absent; refuses a directory.
  virtual Status DeleteFile(const std::string& path) = 0;
  virtual bool DirectoryExists(const std::string& path) const = 0;
  // Creates the directory and any missing parents; succeeds when it exists already.
  virtual Status CreateDirectory(const std::string& path) = 0;

  // The installed service; until the composition root installs one, and after
  // Install(nullptr), a NullDataFolder that refuses every change. Never null; not owned.
  static DataFolder* Current();
  static void Install(DataFolder* folder);

 protected:
  virtual std::optional<std::string> DoReadText(const std::string& path,
                                                std::string* error) const = 0;
};

}  // namespace hv

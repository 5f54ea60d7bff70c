#pragma once

#include <string>

#include "platform/storage/data_folder.h"

namespace hv {

// The data folder on real files. The root is created when something is first written.
class PosixDataFolder : public DataFolder {
 public:
  // `root` is made absolute against the working directory.
  explicit PosixDataFolder(const std::string& root);

  // $XDG_DATA_HOME/heritage-visit when XDG_DATA_HOME is an absolute path, else
  // $HOME/.local/share/heritage-visit, else ./heritage-visit.
  static std::string DefaultRoot();

  std::string Path() const override { return root_; }
  bool FileExists(const std::string& path) const override;
  Status WriteText(const std::string& path, std::string_view text) override;
  Status DeleteFile(const std::string& path) override;
  bool DirectoryExists(const std::string& path) const override;
  Status CreateDirectory(const std::string& path) override;

 protected:
  std::optional<std::string> DoReadText(const std::string& path, std::string* error) const override;

 private:
  std::optional<std::string> Resolve(const std::string& path, std::string* error) const;
  Status EnsureRoot() const;

  std::string root_;
};

}  // namespace hv

#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/storage/data_folder.h"

namespace hv {

// A data folder in memory that behaves like a real one: files need an existing parent
// directory, and a test can make every change fail as on a read-only or full device.
class HeadlessDataFolder : public DataFolder {
 public:
  explicit HeadlessDataFolder(std::string root = "/data");

  std::string Path() const override { return root_; }
  bool FileExists(const std::string& path) const override;
  Status WriteText(const std::string& path, std::string_view text) override;
  Status DeleteFile(const std::string& path) override;
  bool DirectoryExists(const std::string& path) const override;
  Status CreateDirectory(const std::string& path) override;

  // While set, writes, deletions and directory creations fail and change nothing.
  void SetWritesFail(bool fail) { writes_fail_ = fail; }
  // Every file by normalised full path, for tests to inspect.
  const std::map<std::string, std::string>& Files() const { return files_; }
  // Successful whole-file writes so far.
  int WriteCount() const { return write_count_; }

 protected:
  std::optional<std::string> DoReadText(const std::string& path, std::string* error) const override;

 private:
  std::optional<std::string> Resolve(const std::string& path, std::string* error) const;
  Status RefuseWrite(const std::string& path) const;

  std::string root_;
  std::map<std::string, std::string> files_;
  std::set<std::string> directories_;
  bool writes_fail_ = false;
  int write_count_ = 0;
};

}  // namespace hv

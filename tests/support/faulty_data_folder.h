#pragma once

#include <string>

#include "platform/storage/data_folder.h"

namespace hv::test {

// A data folder over another one whose reads, writes or deletions fail while a test asks, as on
// a worn card or a folder whose rights changed: a failed operation leaves the files below as they
// are. Deleting an absent file still succeeds, as the folder's contract says.
class FaultyDataFolder : public DataFolder {
 public:
  explicit FaultyDataFolder(DataFolder& inner) : inner_(inner) {}

  void SetReadsFail(bool fail) { reads_fail_ = fail; }
  void SetWritesFail(bool fail) { writes_fail_ = fail; }
  void SetDeletesFail(bool fail) { deletes_fail_ = fail; }
  // Operations refused so far.
  int FailedReads() const { return failed_reads_; }
  int FailedWrites() const { return failed_writes_; }
  int FailedDeletes() const { return failed_deletes_; }

  std::string Path() const override { return inner_.Path(); }
  bool FileExists(const std::string& path) const override { return inner_.FileExists(path); }
  Status WriteText(const std::string& path, std::string_view text) override;
  Status DeleteFile(const std::string& path) override;
  bool DirectoryExists(const std::string& path) const override {
    return inner_.DirectoryExists(path);
  }
  Status CreateDirectory(const std::string& path) override;

 protected:
  std::optional<std::string> DoReadText(const std::string& path, std::string* error) const override;

 private:
  DataFolder& inner_;
  bool reads_fail_ = false;
  bool writes_fail_ = false;
  bool deletes_fail_ = false;
  mutable int failed_reads_ = 0;
  int failed_writes_ = 0;
  int failed_deletes_ = 0;
};

}  // namespace hv::test

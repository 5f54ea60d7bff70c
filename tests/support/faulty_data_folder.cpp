#include "support/faulty_data_folder.h"

namespace hv::test {

std::optional<std::string> FaultyDataFolder::DoReadText(const std::string& path,
                                                        std::string* error) const {
  if (!reads_fail_) return inner_.ReadText(path, error);
  ++failed_reads_;
  if (error) *error = "cannot read " + path + ": Input/output error";
  return std::nullopt;
}

Status FaultyDataFolder::WriteText(const std::string& path, std::string_view text) {
  if (!writes_fail_) return inner_.WriteText(path, text);
  ++failed_writes_;
  return Status::Failure("cannot write " + path + ": Input/output error");
}

Status FaultyDataFolder::DeleteFile(const std::string& path) {
  if (!deletes_fail_ || !inner_.FileExists(path)) return inner_.DeleteFile(path);
  ++failed_deletes_;
  return Status::Failure("cannot delete " + path + ": Operation not permitted");
}

Status FaultyDataFolder::CreateDirectory(const std::string& path) {
  if (!writes_fail_ || inner_.DirectoryExists(path)) return inner_.CreateDirectory(path);
  ++failed_writes_;
  return Status::Failure("cannot create " + path + ": Input/output error");
}

}  // namespace hv::test

#include "platform/storage/null_data_folder.h"

namespace hv {
namespace {
Status Refused(const std::string& path) {
  return Status::Failure(path + ": no data folder is installed");
}
}  // namespace

Status NullDataFolder::WriteText(const std::string& path, std::string_view) {
  return Refused(path);
}

Status NullDataFolder::DeleteFile(const std::string& path) { return Refused(path); }

Status NullDataFolder::CreateDirectory(const std::string& path) { return Refused(path); }

std::optional<std::string> NullDataFolder::DoReadText(const std::string& path,
                                                      std::string* error) const {
  // Refused is used here just for its text, since a read reports through an optional and not a
  // StorageResult.
  if (error) *error = Refused(path).error();
  return std::nullopt;
}

}  // namespace hv

/*
 * Answers reads and changes alike with the one message that Refused builds from the path, so
 * callers see the same failure whatever they tried.
 */
#include "platform/storage/null_data_folder.h"

namespace hv {
namespace {
StorageResult Refused(const std::string& path) {
  return StorageResult::Failure(path + ": no data folder is installed");
}
}  // namespace

StorageResult NullDataFolder::WriteText(const std::string& path, std::string_view) {
  return Refused(path);
}

StorageResult NullDataFolder::DeleteFile(const std::string& path) { return Refused(path); }

StorageResult NullDataFolder::CreateDirectory(const std::string& path) { return Refused(path); }

std::optional<std::string> NullDataFolder::DoReadText(const std::string& path,
                                                      std::string* error) const {
  // Refused is used here just for its text, since a read reports through an optional and not a
  // StorageResult.
  if (error) *error = Refused(path).error();
  return std::nullopt;
}

}  // namespace hv

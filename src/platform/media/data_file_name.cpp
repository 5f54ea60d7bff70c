/*
 * Shortens paths under the data folder.
 */
#include "platform/media/data_file_name.h"

#include "platform/storage/data_folder.h"

namespace hv {

std::string DataFileName::Of(const std::string& path) {
  const DataFolder* folder = DataFolder::Current();
  if (folder == nullptr) return path;
  // The slash keeps siblings out: for folder "/data", "/database/a" stays whole.
  const std::string root = folder->Path() + "/";
  return path.rfind(root, 0) == 0 ? path.substr(root.size()) : path;
}

}  // namespace hv

#include "platform/backends/headless/headless_share_sheet.h"

#include "platform/storage/data_folder.h"
#include "platform/system/log.h"

namespace hv {

StorageResult HeadlessShareSheet::ShareFile(const std::string& path) {
  const DataFolder* folder = DataFolder::Current();
  if (folder == nullptr || !folder->FileExists(path)) {
    return StorageResult::Failure(path + ": no such file to share");
  }
  shared_.push_back(path);
  // The name within the data folder, so that the transcript does not depend on where it is.
  std::string shown = path;
  const std::string root = folder->Path() + "/";
  if (shown.rfind(root, 0) == 0) shown.erase(0, root.size());
  Log::Info("Share sheet: " + shown);
  return StorageResult::Ok();
}

}  // namespace hv

#include "platform/backends/headless/headless_share_sheet.h"

#include "platform/media/data_file_name.h"
#include "platform/storage/data_folder.h"
#include "platform/system/log.h"

namespace hv {

Status HeadlessShareSheet::ShareFile(const std::string& path) {
  const DataFolder* folder = DataFolder::Current();
  if (folder == nullptr || !folder->FileExists(path)) {
    return Status::Failure(DataFileName::Of(path) + ": no such file to share");
  }
  shared_.push_back(path);
  Log::Info("Share sheet: " + DataFileName::Of(path));
  return Status::Ok();
}

}  // namespace hv

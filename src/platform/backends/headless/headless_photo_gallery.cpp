#include "platform/backends/headless/headless_photo_gallery.h"

#include "platform/media/data_file_name.h"
#include "platform/storage/data_folder.h"
#include "platform/system/log.h"

namespace hv {

Status HeadlessPhotoGallery::AddPicture(const std::string& path) {
  DataFolder* folder = DataFolder::Current();
  std::string error = "no data folder";
  std::optional<std::string> bytes = folder ? folder->ReadText(path, &error) : std::nullopt;
  if (!bytes) return Status::Failure(DataFileName::Of(path) + ": " + error);
  pictures_.push_back(std::move(*bytes));
  // Named, not measured: the size of a photograph depends on the machine's renderer.
  Log::Info("Gallery: " + DataFileName::Of(path) + " added as picture " +
            std::to_string(pictures_.size()));
  return Status::Ok();
}

}  // namespace hv

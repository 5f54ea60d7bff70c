#pragma once

#include "platform/media/photo_gallery.h"
#include "platform/media/share_sheet.h"

namespace hv {

class DataFolder;

// A picture handed out of the browser: the gallery is a download of the file, and the share
// sheet is the Web Share API with the file, falling back to the download where the browser
// cannot share files.
class WebFileHandover : public PhotoGallery, public ShareSheet {
 public:
  explicit WebFileHandover(DataFolder& data);
  WebFileHandover(const WebFileHandover&) = delete;
  WebFileHandover& operator=(const WebFileHandover&) = delete;

  Status AddPicture(const std::string& path) override;
  Status ShareFile(const std::string& path) override;

 private:
  // The file's place in the browser's file system, or empty when the folder has no such file.
  std::string Locate(const std::string& path) const;
  // The download or the share of the file; a browser's refusal is the result's error.
  Status HandOver(const std::string& path, bool share);

  DataFolder& data_;
};

}  // namespace hv

#pragma once

#include <filesystem>
#include <string>

#include "platform/media/photo_gallery.h"

namespace hv {

// The desktop's pictures folder as the gallery: each picture is copied into a folder named
// after the visit, under a name of its own ("selfie.jpg", then "selfie 2.jpg", ...), so an
// earlier copy is never replaced. A copy appears whole or not at all.
class DesktopPhotoGallery : public PhotoGallery {
 public:
  // `album` names the visit's folder; characters that cannot be in a folder name are replaced.
  // `pictures` is the pictures folder; the user's one (PicturesFolder()) when left empty.
  explicit DesktopPhotoGallery(std::string album, std::filesystem::path pictures = {});

  Status AddPicture(const std::string& path) override;

  // `xdg-user-dir PICTURES` when it names a folder other than the home folder itself, else
  // $HOME/Pictures, else ./Pictures.
  static std::filesystem::path PicturesFolder();
  // A name that is safe as one folder: no "/", no control characters, not "." or ".."; an
  // empty one becomes "Heritage Visit".
  static std::string AlbumName(std::string_view name);

  const std::filesystem::path& album_folder() const { return folder_; }
  // Where the last picture went.
  const std::filesystem::path& last_picture() const { return last_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path last_;
};

}  // namespace hv

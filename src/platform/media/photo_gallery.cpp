#include "platform/media/photo_gallery.h"

#include "platform/media/data_file_name.h"

namespace hv {
namespace {

class NoGallery : public PhotoGallery {
 public:
  Status AddPicture(const std::string& path) override {
    return Status::Failure(DataFileName::Of(path) + ": this device has no photo gallery");
  }
};

NoGallery g_none;
constinit PhotoGallery* g_current = nullptr;

}  // namespace

PhotoGallery* PhotoGallery::Current() { return g_current ? g_current : &g_none; }

// Passing nullptr brings the refusing gallery back.
void PhotoGallery::Install(PhotoGallery* gallery) { g_current = gallery; }

}  // namespace hv

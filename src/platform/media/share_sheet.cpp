#include "platform/media/share_sheet.h"

#include "platform/media/data_file_name.h"

namespace hv {
namespace {

class NoShareSheet : public ShareSheet {
 public:
  Status ShareFile(const std::string& path) override {
    return Status::Failure(DataFileName::Of(path) + ": this device cannot share files");
  }
};

NoShareSheet g_none;
constinit ShareSheet* g_current = nullptr;

}  // namespace

ShareSheet* ShareSheet::Current() { return g_current ? g_current : &g_none; }

// Passing nullptr brings the refusing sheet back.
void ShareSheet::Install(ShareSheet* sheet) { g_current = sheet; }

}  // namespace hv

#include "platform/media/share_sheet.h"

namespace hv {
namespace {

class NoShareSheet : public ShareSheet {
 public:
  StorageResult ShareFile(const std::string& path) override {
    return StorageResult::Failure(path + ": this device cannot share files");
  }
};

NoShareSheet g_none;
constinit ShareSheet* g_current = nullptr;

}  // namespace

ShareSheet* ShareSheet::Current() { return g_current ? g_current : &g_none; }

void ShareSheet::Install(ShareSheet* sheet) { g_current = sheet; }

}  // namespace hv

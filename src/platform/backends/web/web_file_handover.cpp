#include "platform/backends/web/web_file_handover.h"

#include <emscripten.h>

#include "platform/storage/data_folder.h"

namespace hv {
namespace {

// clang-format off
EM_JS(void, hv_web_hand_over, (const char* file, int share), {
  const path = UTF8ToString(file);
  const name = path.substring(path.lastIndexOf("/") + 1);
  const blob = new Blob([FS.readFile(path)], { type: "image/jpeg" });
  const download = function () {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  };
  const shared = [new File([blob], name, { type: "image/jpeg" })];
  if (share && navigator.canShare && navigator.canShare({ files: shared })) {
    navigator.share({ files: shared }).catch(function () {});
  } else {
    download();
  }
});
// clang-format on

}  // namespace

WebFileHandover::WebFileHandover(DataFolder& data) : data_(data) {}

std::string WebFileHandover::Locate(const std::string& path) const {
  if (!data_.FileExists(path)) return {};
  return data_.Path() + "/" + path;
}

StorageResult WebFileHandover::AddPicture(const std::string& path) {
  const std::string file = Locate(path);
  if (file.empty()) return StorageResult::Failure(path + " is not a file of the data folder");
  hv_web_hand_over(file.c_str(), 0);
  return StorageResult::Ok();
}

StorageResult WebFileHandover::ShareFile(const std::string& path) {
  const std::string file = Locate(path);
  if (file.empty()) return StorageResult::Failure(path + " is not a file of the data folder");
  hv_web_hand_over(file.c_str(), 1);
  return StorageResult::Ok();
}

}  // namespace hv

#include "platform/backends/web/web_file_handover.h"

#include <emscripten.h>

#include "platform/media/data_file_name.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/data_path.h"

namespace hv {
namespace {

// Any failure is caught and written into `error` (0 when it was handed over): an exception
// thrown out of a call made from the main loop would end the loop, and the visit with it.
// clang-format off
EM_JS(int, hv_web_hand_over, (const char* file, int share, char* error, int size), {
  try {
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
    return 0;
  } catch (failure) {
    const text = failure && failure.message ? failure.message : String(failure);
    stringToUTF8(text || "the browser refused it", error, size);
    return 1;
  }
});
// clang-format on

}  // namespace

WebFileHandover::WebFileHandover(DataFolder& data) : data_(data) {}

std::string WebFileHandover::Locate(const std::string& path) const {
  if (!data_.FileExists(path)) return {};
  // Paths are full paths inside the folder; resolved, "a/../b" and "a//b" name the real file.
  return DataPath::Resolve(data_.Path(), path).value_or(std::string());
}

Status WebFileHandover::HandOver(const std::string& path, bool share) {
  const std::string file = Locate(path);
  if (file.empty()) {
    return Status::Failure(DataFileName::Of(path) + " is not a file of the data folder");
  }
  char error[256] = {};
  if (hv_web_hand_over(file.c_str(), share ? 1 : 0, error, sizeof error) != 0) {
    return Status::Failure(DataFileName::Of(file) + " cannot be handed to the browser: " + error);
  }
  return Status::Ok();
}

Status WebFileHandover::AddPicture(const std::string& path) { return HandOver(path, false); }

Status WebFileHandover::ShareFile(const std::string& path) { return HandOver(path, true); }

}  // namespace hv

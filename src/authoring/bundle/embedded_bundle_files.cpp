#include "authoring/bundle/embedded_bundle_files.h"

namespace hv {

std::optional<std::string> EmbeddedBundleFiles::Read(std::string_view path) const {
  if (!IsSafePath(path)) return std::nullopt;
  for (const EmbeddedFile& file : files_) {
    if (file.path == path) return std::string(file.bytes);
  }
  return std::nullopt;
}

}  // namespace hv

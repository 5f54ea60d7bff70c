#include "authoring/bundle/bundle_files.h"

namespace hv {

bool BundleFiles::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
    return false;
  }
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string BundleFiles::WhyUnreadable(std::string_view path) const {
  if (LeadsOutside(path)) return "leads out of the bundle through a symbolic link";
  return "is missing";
}

}  // namespace hv

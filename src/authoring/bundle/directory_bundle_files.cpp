#include "authoring/bundle/directory_bundle_files.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace hv {

bool DirectoryBundleFiles::LeadsOutside(std::string_view path) const {
  if (!IsSafePath(path)) return false;
  std::error_code error;
  // The root itself may be reached through a link; only what lies below it counts.
  const std::filesystem::path root = std::filesystem::canonical(root_, error);
  if (error) return false;
  const std::filesystem::path file =
      std::filesystem::weakly_canonical(root / std::filesystem::path(std::string(path)), error);
  if (error) return false;
  const std::filesystem::path inside = file.lexically_relative(root);
  return inside.empty() || *inside.begin() == "..";
}

std::optional<std::string> DirectoryBundleFiles::Read(std::string_view path) const {
  if (!IsSafePath(path) || LeadsOutside(path)) return std::nullopt;
  const std::filesystem::path file = root_ / std::filesystem::path(std::string(path));
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace hv

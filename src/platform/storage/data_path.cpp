/*
 * Decides from the text alone whether a path lies in the data folder: Resolve normalises path and
 * root with Normal, then looks at the route from one to the other. The path need not exist.
 */
#include "platform/storage/data_path.h"

#include <filesystem>

namespace hv {
namespace {

std::filesystem::path Normal(std::string_view text) {
  std::filesystem::path normal = std::filesystem::path(text).lexically_normal();
  // "/a/b/" normalises to "/a/b/" with an empty last element; drop it.
  if (normal.has_relative_path() && normal.filename().empty()) normal = normal.parent_path();
  return normal;
}

}  // namespace

std::optional<std::string> DataPath::Resolve(std::string_view root, std::string_view path) {
  // A NUL would cut the path short once it is used as a C string.
  if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
  const std::filesystem::path normal = Normal(path);
  const std::filesystem::path normal_root = Normal(root);
  if (!normal.is_absolute() || !normal_root.is_absolute()) return std::nullopt;
  const std::filesystem::path relative = normal.lexically_relative(normal_root);
  // With root "/data", "/data/a/../b" gives "b" and passes, while "/database/x" gives
  // "../database/x" and is refused, though a plain prefix test would accept it.
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  return normal.string();
}

std::string DataPath::OutsideError(std::string_view path, std::string_view root) {
  return "the path '" + std::string(path) + "' is not inside the data folder " + std::string(root);
}

}  // namespace hv

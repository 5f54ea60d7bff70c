/*
 * Loads a text resource from the first readable regular file among the names Candidates gives,
 * after IsSafe has vetted the path.
 */
#include "platform/storage/directory_resource_store.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace hv {

DirectoryResourceStore::DirectoryResourceStore(std::filesystem::path directory)
    : directory_(std::move(directory)) {}

bool DirectoryResourceStore::IsSafe(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos ||
      path.find('\\') != std::string::npos) {
    return false;
  }
  const std::filesystem::path relative(path);
  // Joining a rooted path with operator/ would discard directory_.
  if (relative.has_root_path()) return false;
  for (const auto& part : relative) {
    // Refuses "a/../b" too, although it would stay inside the directory.
    if (part == "..") return false;
  }
  return true;
}

std::optional<std::string> DirectoryResourceStore::Load(const std::string& path) const {
  if (!IsSafe(path)) return std::nullopt;
  for (const auto& name : Candidates(path)) {
    const std::filesystem::path file = directory_ / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on in, so it loads as an empty string.
    text << in.rdbuf();
    if (in.bad()) continue;
    return std::move(text).str();
  }
  return std::nullopt;
}

}  // namespace hv

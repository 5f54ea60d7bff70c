#include "platform/backends/posix/posix_data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/storage/atomic_file.h"
#include "platform/storage/data_path.h"

namespace hv {
namespace fs = std::filesystem;

namespace {

std::string Absolute(const std::string& root) {
  std::error_code ec;
  fs::path absolute = fs::absolute(root.empty() ? fs::path(".") : fs::path(root), ec);
  if (ec) absolute = root;
  return DataPath::Resolve(absolute.string(), absolute.string()).value_or(absolute.string());
}

}  // namespace

PosixDataFolder::PosixDataFolder(const std::string& root) : root_(Absolute(root)) {}

std::string PosixDataFolder::DefaultRoot() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return (fs::path(xdg) / "heritage-visit").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".local/share/heritage-visit").string();
  return Absolute("heritage-visit");
}

std::optional<std::string> PosixDataFolder::Resolve(const std::string& path,
                                                    std::string* error) const {
  auto resolved = DataPath::Resolve(root_, path);
  if (!resolved && error) *error = DataPath::OutsideError(path, root_);
  return resolved;
}

Status PosixDataFolder::EnsureRoot() const {
  std::error_code ec;
  fs::create_directories(root_, ec);
  if (ec) return Status::Failure("cannot create the data folder " + root_ + ": " + ec.message());
  return Status::Ok();
}

bool PosixDataFolder::FileExists(const std::string& path) const {
  auto resolved = Resolve(path, nullptr);
  std::error_code ec;
  return resolved && fs::is_regular_file(*resolved, ec);
}

std::optional<std::string> PosixDataFolder::DoReadText(const std::string& path,
                                                       std::string* error) const {
  auto resolved = Resolve(path, error);
  if (!resolved) return std::nullopt;
  std::error_code ec;
  if (fs::is_directory(*resolved, ec)) {
    if (error) *error = "cannot read " + path + ": Is a directory";
    return std::nullopt;
  }
  std::ifstream in(*resolved, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    if (error) *error = "cannot read " + path + ": read error";
    return std::nullopt;
  }
  return std::move(text).str();
}

Status PosixDataFolder::WriteText(const std::string& path, std::string_view text) {
  std::string error;
  auto resolved = Resolve(path, &error);
  if (!resolved) return Status::Failure(error);
  if (auto root = EnsureRoot(); !root) return root;
  return AtomicFile::Write(*resolved, text);
}

Status PosixDataFolder::DeleteFile(const std::string& path) {
  std::string error;
  auto resolved = Resolve(path, &error);
  if (!resolved) return Status::Failure(error);
  std::error_code ec;
  auto status = fs::symlink_status(*resolved, ec);
  if (!fs::exists(status)) return Status::Ok();
  if (fs::is_directory(status)) {
    return Status::Failure("cannot delete " + path + ": Is a directory");
  }
  if (!fs::remove(*resolved, ec) && ec) {
    return Status::Failure("cannot delete " + path + ": " + ec.message());
  }
  return Status::Ok();
}

bool PosixDataFolder::DirectoryExists(const std::string& path) const {
  auto resolved = Resolve(path, nullptr);
  std::error_code ec;
  return resolved && fs::is_directory(*resolved, ec);
}

Status PosixDataFolder::CreateDirectory(const std::string& path) {
  std::string error;
  auto resolved = Resolve(path, &error);
  if (!resolved) return Status::Failure(error);
  std::error_code ec;
  fs::create_directories(*resolved, ec);
  std::error_code check;
  if (ec || !fs::is_directory(*resolved, check)) {
    return Status::Failure("cannot create " + path + ": " +
                           (ec ? ec.message() : std::string("a file is in the way")));
  }
  return Status::Ok();
}

}  // namespace hv

#include "platform/backends/headless/headless_data_folder.h"

#include <filesystem>
#include <vector>

#include "platform/storage/data_path.h"

namespace hv {
namespace {

std::string ParentOf(const std::string& path) {
  return std::filesystem::path(path).parent_path().string();
}

}  // namespace

// The root is resolved against itself, with "/data" used if that gives nothing. Entering it as a
// directory lets files be written directly beneath it and gives the walk in CreateDirectory its
// end.
HeadlessDataFolder::HeadlessDataFolder(std::string root)
    : root_(DataPath::Resolve(root, root).value_or("/data")) {
  directories_.insert(root_);
}

std::optional<std::string> HeadlessDataFolder::Resolve(const std::string& path,
                                                       std::string* error) const {
  auto resolved = DataPath::Resolve(root_, path);
  if (!resolved && error) *error = DataPath::OutsideError(path, root_);
  return resolved;
}

Status HeadlessDataFolder::RefuseWrite(const std::string& path) const {
  return Status::Failure("cannot write " + path + ": the folder cannot be written");
}

// A path that does not resolve within the root is reported as absent, without an error.
bool HeadlessDataFolder::FileExists(const std::string& path) const {
  auto resolved = Resolve(path, nullptr);
  return resolved && files_.contains(*resolved);
}

std::optional<std::string> HeadlessDataFolder::DoReadText(const std::string& path,
                                                          std::string* error) const {
  auto resolved = Resolve(path, error);
  if (!resolved) return std::nullopt;
  auto it = files_.find(*resolved);
  if (it == files_.end()) {
    if (error) *error = "cannot read " + path + ": No such file or directory";
    return std::nullopt;
  }
  return it->second;
}

Status HeadlessDataFolder::WriteText(const std::string& path, std::string_view text) {
  std::string error;
  auto resolved = Resolve(path, &error);
  if (!resolved) return Status::Failure(error);
  if (writes_fail_) return RefuseWrite(path);
  if (directories_.contains(*resolved)) {
    return Status::Failure("cannot write " + path + ": Is a directory");
  }
  if (!directories_.contains(ParentOf(*resolved))) {
    return Status::Failure("cannot write " + path + ": No such file or directory");
  }
  files_[*resolved] = std::string(text);
  ++write_count_;
  return Status::Ok();
}

Status HeadlessDataFolder::DeleteFile(const std::string& path) {
  std::string error;
  auto resolved = Resolve(path, &error);
  if (!resolved) return Status::Failure(error);
  if (directories_.contains(*resolved)) {
    return Status::Failure("cannot delete " + path + ": Is a directory");
  }
  if (!files_.contains(*resolved)) return Status::Ok();
  if (writes_fail_) return RefuseWrite(path);
  files_.erase(*resolved);
  return Status::Ok();
}

bool HeadlessDataFolder::DirectoryExists(const std::string& path) const {
  auto resolved = Resolve(path, nullptr);
  return resolved && directories_.contains(*resolved);
}

Status HeadlessDataFolder::CreateDirectory(const std::string& path) {
  std::string error;
  auto resolved = Resolve(path, &error);
  if (!resolved) return Status::Failure(error);
  if (directories_.contains(*resolved)) return Status::Ok();
  if (writes_fail_) return RefuseWrite(path);
  std::vector<std::string> missing;
  for (std::string dir = *resolved; !directories_.contains(dir); dir = ParentOf(dir)) {
    if (files_.contains(dir)) {
      return Status::Failure("cannot create " + path + ": " + dir + " is a file");
    }
    missing.push_back(dir);
  }
  directories_.insert(missing.begin(), missing.end());
  return Status::Ok();
}

}  // namespace hv

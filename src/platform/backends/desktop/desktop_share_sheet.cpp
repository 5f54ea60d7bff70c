#include "platform/backends/desktop/desktop_share_sheet.h"

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>

#include "platform/media/data_file_name.h"
#include "platform/storage/data_folder.h"

extern char** environ;

namespace hv {
namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset.
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

DesktopShareSheet::DesktopShareSheet(std::ostream& out, std::string opener)
    : out_(out), opener_(std::move(opener)) {}

DesktopShareSheet::~DesktopShareSheet() { Reap(); }

void DesktopShareSheet::Reap() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    // Zero means still running, so that child is kept; its pid or -1 means there is nothing left
    // to wait for.
    return ::waitpid(pid, &status, WNOHANG) != 0;
  });
}

Status DesktopShareSheet::ShareFile(const std::string& path) {
  Reap();
  const DataFolder* folder = DataFolder::Current();
  if (folder == nullptr || !folder->FileExists(path)) {
    return Status::Failure(DataFileName::Of(path) + ": no such file to share");
  }
  const std::string absolute = std::filesystem::absolute(path).string();
  if (HasDisplay()) {
    // The path is one argument of its own: nothing in it can change what runs.
    char* argv[] = {opener_.data(), const_cast<char*>(absolute.c_str()), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own session, so that closing the app's terminal leaves the viewer open.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, opener_.c_str(), nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (spawned == 0) {
      children_.push_back(pid);
      return Status::Ok();
    }
  }
  out_ << "Share: " << absolute << "\n";
  out_.flush();
  return Status::Ok();
}

}  // namespace hv

#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <system_error>

namespace hv {
namespace {

// Temporaries are hidden files named after the target, the writer's pid and a counter, so that
// two writers never share one and a dead writer's left-overs can be recognised.
constexpr std::string_view kTemporaryInfix = ".tmp.";

// The counter is atomic and shared by the process, so threads writing one target get different
// names. For "save.txt", pid 812 and the third call the name is ".save.txt.tmp.812.2".
std::string TemporaryName(const std::string& target_name) {
  static std::atomic<unsigned long> counter{0};
  return "." + target_name + std::string(kTemporaryInfix) + std::to_string(::getpid()) + "." +
         std::to_string(counter.fetch_add(1));
}

std::string ErrnoText(int error) { return std::strerror(error); }

Status Fail(const std::filesystem::path& target, std::string_view step, int error) {
  return Status::Failure("cannot write " + target.string() + ": " + std::string(step) + ": " +
                         ErrnoText(error));
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      // Interrupted before anything was written, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    // write may accept fewer bytes than asked; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Some file systems cannot sync a directory; that is no reason to report the write as failed.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  std::filesystem::path folder = target.parent_path();
  // A bare "save.txt" has an empty parent, which cannot be opened as a folder.
  return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

Status AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes) {
  if (target.filename().empty()) {
    return Status::Failure("cannot write " + target.string() + ": not a file name");
  }
  const std::filesystem::path folder = FolderOf(target);
  const std::filesystem::path temporary = folder / TemporaryName(target.filename().string());

  mode_t mode = 0666;  // narrowed by the umask, as for any new file
  struct stat existing {};
  const bool replacing = ::stat(target.c_str(), &existing) == 0;
  if (replacing) {
    if (S_ISDIR(existing.st_mode)) return Fail(target, "target", EISDIR);
    mode = existing.st_mode & 07777;
  }

  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return Fail(target, "create temporary file", errno);
  if (replacing) ::fchmod(fd, mode);  // the umask must not narrow a kept mode

  const char* step = nullptr;
  // fdatasync flushes the data and the size, all a reader needs, without the other metadata.
  if (!WriteAll(fd, bytes)) {
    step = "write";
  } else if (::fdatasync(fd) != 0) {
    step = "sync";
  }
  int error = step ? errno : 0;
  if (::close(fd) != 0 && !step) {
    step = "close";
    error = errno;
  }
  if (!step && ::rename(temporary.c_str(), target.c_str()) != 0) {
    step = "rename";
    error = errno;
  }
  if (step) {
    ::unlink(temporary.c_str());
    return Fail(target, step, error);
  }
  SyncFolder(folder);
  RemoveStaleTemporaries(target);
  return Status::Ok();
}

// The 3 in the length check is the shortest tail, such as "1.0"; the check also keeps the substr
// calls below in range.
bool AtomicFile::IsTemporaryName(std::string_view name, std::string_view target_name) {
  // "." target ".tmp." pid "." counter
  if (name.size() < 1 + target_name.size() + kTemporaryInfix.size() + 3) return false;
  if (name[0] != '.' || name.substr(1, target_name.size()) != target_name) return false;
  std::string_view rest = name.substr(1 + target_name.size());
  if (rest.substr(0, kTemporaryInfix.size()) != kTemporaryInfix) return false;
  rest.remove_prefix(kTemporaryInfix.size());
  size_t dot = rest.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size()) return false;
  for (char c : rest) {
    if (c != '.' && (c < '0' || c > '9')) return false;
  }
  // Exactly one dot may remain: "812.2" passes, "812.2.5" does not.
  return rest.find('.', dot + 1) == std::string_view::npos;
}

void AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& target) {
  const std::string target_name = target.filename().string();
  std::error_code ec;
  std::filesystem::directory_iterator it(FolderOf(target), ec);
  if (ec) return;
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    if (!IsTemporaryName(name, target_name)) continue;
    std::string_view digits =
        std::string_view(name).substr(1 + target_name.size() + kTemporaryInfix.size());
    long pid = 0;
    // Parsing stops at the dot, so "812.2" gives 812; a number too big for long leaves pid at 0,
    // which the next line skips.
    std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // kill treats zero and negative values as process groups, and this process's own temporaries
    // may belong to a write in another thread.
    if (pid <= 0 || pid == ::getpid()) continue;
    // Signal 0 tests for existence without sending anything. An error such as EPERM still means
    // that the process exists; ESRCH alone shows that it is gone.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::filesystem::remove(entry.path(), ec);
  }
}

}  // namespace hv

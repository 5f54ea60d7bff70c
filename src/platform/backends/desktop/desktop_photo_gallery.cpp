#include "platform/backends/desktop/desktop_photo_gallery.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/media/data_file_name.h"
#include "platform/storage/data_folder.h"
#include "platform/system/log.h"

extern char** environ;

namespace hv {
namespace {

// The standard output of `program args...`, or nothing when it cannot be run or fails. No
// shell is involved.
std::optional<std::string> Output(const char* program, const char* argument) {
  int pipe_fds[2];
  // Close-on-exec keeps the child from inheriting either pipe end; the copy that dup2 makes as its
  // standard output stays open.
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[1]);
  std::string out;
  if (spawned == 0) {
    char buffer[512];
    ssize_t n = 0;
    // Runs to end of file before waitpid, so a child that writes more than the pipe holds is not
    // left blocked. The parent's own write end has to be closed by now, or end of file would never
    // come.
    while ((n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
      if (n > 0) out.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(pipe_fds[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Death by a signal counts as failure, like a non-zero exit status.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

std::filesystem::path Home() {
  const char* home = std::getenv("HOME");
  // A relative or empty HOME counts as unset and gives an empty path.
  return home && *home == '/' ? std::filesystem::path(home) : std::filesystem::path();
}

Status Failure(const std::string& what, int error) {
  return Status::Failure(what + ": " + std::strerror(error));
}

}  // namespace

DesktopPhotoGallery::DesktopPhotoGallery(std::string album, std::filesystem::path pictures)
    : folder_((pictures.empty() ? PicturesFolder() : std::move(pictures)) / AlbumName(album)) {}

std::filesystem::path DesktopPhotoGallery::PicturesFolder() {
  const std::filesystem::path home = Home();
  // xdg-user-dir answers the home folder itself when no pictures folder is set.
  if (std::optional<std::string> answer = Output("xdg-user-dir", "PICTURES");
      answer && !answer->empty() && answer->front() == '/' &&
      std::filesystem::path(*answer) != home) {
    return *answer;
  }
  return (home.empty() ? std::filesystem::path(".") : home) / "Pictures";
}

std::string DesktopPhotoGallery::AlbumName(std::string_view name) {
  std::string out;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    // Compared unsigned, so the bytes of UTF-8 letters stay: "a/b" becomes "a_b" and "é" is kept.
    out += (c == '/' || u < 0x20 || u == 0x7f) ? '_' : c;
  }
  if (out.empty()) return "Heritage Visit";
  if (out == "." || out == "..") return std::string(out.size(), '_');
  return out;
}

Status DesktopPhotoGallery::AddPicture(const std::string& path) {
  DataFolder* data = DataFolder::Current();
  std::string error = "no data folder";
  std::optional<std::string> bytes = data ? data->ReadText(path, &error) : std::nullopt;
  if (!bytes) return Status::Failure(DataFileName::Of(path) + ": " + error);

  std::error_code made;
  std::filesystem::create_directories(folder_, made);
  if (made) return Status::Failure(folder_.string() + ": " + made.message());

  // The whole picture goes to a temporary file first; linking it under a free name then makes
  // it appear at once, and fails rather than replace a picture of that name.
  std::string temporary = (folder_ / ".picture-XXXXXX").string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Failure(folder_.string(), errno);
  const char* at = bytes->data();
  std::size_t left = bytes->size();
  while (left > 0) {
    const ssize_t n = ::write(fd, at, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int why = errno;
      ::close(fd);
      ::unlink(temporary.c_str());
      return Failure(temporary, why);
    }
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  const bool synced = ::fdatasync(fd) == 0;
  const int sync_error = errno;
  ::fchmod(fd, 0644);
  ::close(fd);
  if (!synced) {
    ::unlink(temporary.c_str());
    return Failure(temporary, sync_error);
  }

  const std::filesystem::path source(path);
  const std::string stem = source.stem().string();
  const std::string extension = source.extension().string();
  Status result = Status::Failure(folder_.string() + ": no free picture name");
  for (int n = 1; n < 100000; ++n) {
    const std::filesystem::path target =
        folder_ / (n == 1 ? stem + extension : stem + " " + std::to_string(n) + extension);
    if (::link(temporary.c_str(), target.c_str()) == 0) {
      last_ = target;
      result = Status::Ok();
      break;
    }
    if (errno != EEXIST) {
      result = Failure(target.string(), errno);
      break;
    }
  }
  ::unlink(temporary.c_str());
  if (result) {
    if (const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
    Log::Info("Gallery: " + last_.string());
  }
  return result;
}

}  // namespace hv

#include "platform/backends/web/web_data_folder.h"

#include "platform/backends/web/web_storage.h"

namespace hv {

Status WebDataFolder::WriteText(const std::string& path, std::string_view text) {
  Status result = PosixDataFolder::WriteText(path, text);
  WebStorage::Flush();
  return result;
}

Status WebDataFolder::DeleteFile(const std::string& path) {
  Status result = PosixDataFolder::DeleteFile(path);
  WebStorage::Flush();
  return result;
}

Status WebDataFolder::CreateDirectory(const std::string& path) {
  Status result = PosixDataFolder::CreateDirectory(path);
  WebStorage::Flush();
  return result;
}

}  // namespace hv

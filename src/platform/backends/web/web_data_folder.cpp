#include "platform/backends/web/web_data_folder.h"

#include "platform/backends/web/web_storage.h"

namespace hv {

StorageResult WebDataFolder::WriteText(const std::string& path, std::string_view text) {
  StorageResult result = PosixDataFolder::WriteText(path, text);
  WebStorage::Flush();
  return result;
}

StorageResult WebDataFolder::DeleteFile(const std::string& path) {
  StorageResult result = PosixDataFolder::DeleteFile(path);
  WebStorage::Flush();
  return result;
}

StorageResult WebDataFolder::CreateDirectory(const std::string& path) {
  StorageResult result = PosixDataFolder::CreateDirectory(path);
  WebStorage::Flush();
  return result;
}

}  // namespace hv

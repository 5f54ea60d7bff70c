#include "platform/backends/posix/posix_preference_store.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/storage/atomic_file.h"
#include "platform/system/log.h"

namespace hv {

PosixPreferenceStore::PosixPreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
  Load();
}

void PosixPreferenceStore::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    // Not moved aside: the file may be fine and only unreadable for now.
    Log::Warning("Preferences file " + file_.string() + " cannot be read (" + std::strerror(errno) +
                 "); starting with no preferences");
    return;
  }
  std::vector<std::string> skipped;
  Result<PreferenceMap> loaded = PreferenceMap::FromJson(text.str(), &skipped);
  if (!loaded) {
    std::filesystem::path aside = file_;
    aside += ".corrupt";
    std::filesystem::rename(file_, aside, ec);
    Log::Warning("Preferences file " + file_.string() + " is corrupt (" + loaded.error() +
                 "); starting with no preferences" +
                 (ec ? std::string() : ", the old file is kept as " + aside.string()));
    return;
  }
  for (const auto& key : skipped) {
    Log::Warning("Preferences file " + file_.string() + ": the value of '" + key +
                 "' is not an integer, a float or a string; ignored");
  }
  map() = std::move(loaded).value();
}

void PosixPreferenceStore::DeleteKey(const std::string& key) {
  if (!map().Has(key)) return;
  map().Delete(key);
  Save();
}

void PosixPreferenceStore::Save() {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  Status result = AtomicFile::Write(file_, map().ToJson());
  if (!result) Log::Warning("Preferences could not be saved: " + result.error());
}

}  // namespace hv

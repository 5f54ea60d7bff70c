#pragma once

#include <filesystem>
#include <string>

#include "platform/storage/map_preference_store.h"

namespace hv {

// Preferences in a JSON file, read once at construction and rewritten atomically on every
// change. A failed save is logged and the value is kept for the run.
class PosixPreferenceStore : public MapPreferenceStore {
 public:
  // A missing file is an empty store. An unreadable or corrupt one is logged, moved aside to
  // "<file>.corrupt" so that the next save does not destroy it, and the store starts empty.
  explicit PosixPreferenceStore(std::filesystem::path file);

  void DeleteKey(const std::string& key) override;

  const std::filesystem::path& File() const { return file_; }

 protected:
  void Save() override;

 private:
  void Load();

  std::filesystem::path file_;
};

}  // namespace hv

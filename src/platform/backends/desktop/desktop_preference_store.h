#pragma once

#include <filesystem>
#include <string>

#include "platform/storage/preference_map.h"
#include "platform/storage/preference_store.h"

namespace hv {

// Preferences in a JSON file, read once at construction and rewritten atomically on every
// change. A failed save is logged and the value is kept for the run.
class DesktopPreferenceStore : public PreferenceStore {
 public:
  // A missing file is an empty store. An unreadable or corrupt one is logged, moved aside to
  // "<file>.corrupt" so that the next save does not destroy it, and the store starts empty.
  explicit DesktopPreferenceStore(std::filesystem::path file);

  bool HasKey(const std::string& key) const override { return map_.Has(key); }
  int GetInt(const std::string& key, int default_value = 0) const override {
    return map_.GetInt(key, default_value);
  }
  void SetInt(const std::string& key, int value) override { Set(key, value); }
  float GetFloat(const std::string& key, float default_value = 0) const override {
    return map_.GetFloat(key, default_value);
  }
  void SetFloat(const std::string& key, float value) override { Set(key, value); }
  std::string GetString(const std::string& key,
                        const std::string& default_value = "") const override {
    return map_.GetString(key, default_value);
  }
  void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
  void DeleteKey(const std::string& key) override;

  const std::filesystem::path& File() const { return file_; }

 private:
  void Load();
  void Set(const std::string& key, PreferenceMap::Value value);
  void Save();

  std::filesystem::path file_;
  PreferenceMap map_;
};

}  // namespace hv

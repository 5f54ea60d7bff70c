#pragma once

#include <string>

#include "platform/storage/preference_map.h"
#include "platform/storage/preference_store.h"

namespace hv {

// Preferences in memory; every change counts as a save so tests can check that one happened.
class HeadlessPreferenceStore : public PreferenceStore {
 public:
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
  void DeleteKey(const std::string& key) override {
    map_.Delete(key);
    ++save_count_;
  }

  const PreferenceMap& Map() const { return map_; }
  int SaveCount() const { return save_count_; }

 private:
  void Set(const std::string& key, PreferenceMap::Value value) {
    map_.Set(key, std::move(value));
    ++save_count_;
  }

  PreferenceMap map_;
  int save_count_ = 0;
};

}  // namespace hv

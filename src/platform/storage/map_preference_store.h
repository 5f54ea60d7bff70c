/*
 * Implements the typed getters and setters of a preference store over one PreferenceMap. The
 * setters all pass through Set, which updates the map and then calls the backend's Save; DeleteKey
 * is left to the backend.
 */
#pragma once

#include <string>

#include "platform/storage/preference_map.h"
#include "platform/storage/preference_store.h"

namespace hv {

// A preference store kept in a PreferenceMap; each backend says what saving a change means.
class MapPreferenceStore : public PreferenceStore {
 public:
  // Ignores the type: a key set as a float is present here, yet GetInt gives its default.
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

  const PreferenceMap& Map() const { return map_; }

 protected:
  // Called after every set.
  virtual void Save() = 0;
  // Changes made through this reference bypass Save, so a backend that needs them stored must call
  // it itself.
  PreferenceMap& map() { return map_; }

 private:
  // The map changes first so that Save sees the new value. Save runs even when the value is the
  // same as before.
  void Set(const std::string& key, PreferenceMap::Value value) {
    map_.Set(key, std::move(value));
    Save();
  }

  PreferenceMap map_;
};

}  // namespace hv

#pragma once

#include <string>

namespace hv {

// Typed key-value settings that survive restarts; every set is saved at once. A key keeps the
// type it was set with: reading it as another type gives the default.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key, int default_value = 0) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual float GetFloat(const std::string& key, float default_value = 0) const = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual std::string GetString(const std::string& key,
                                const std::string& default_value = "") const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;

  // The installed service; until the composition root installs one, and after
  // Install(nullptr), a NullPreferenceStore that keeps nothing. Never null; not owned.
  static PreferenceStore* Current();
  static void Install(PreferenceStore* store);
};

}  // namespace hv

#pragma once

#include <string>

#include "platform/storage/preference_store.h"

namespace hv {

// The preference store of a run without one: it holds no key, so every read gives its
// default, and a set is dropped. Keeping nothing keeps runs in one process independent.
class NullPreferenceStore : public PreferenceStore {
 public:
  bool HasKey(const std::string&) const override { return false; }
  int GetInt(const std::string&, int default_value = 0) const override { return default_value; }
  void SetInt(const std::string&, int) override {}
  float GetFloat(const std::string&, float default_value = 0) const override {
    return default_value;
  }
  void SetFloat(const std::string&, float) override {}
  std::string GetString(const std::string&, const std::string& default_value = "") const override {
    return default_value;
  }
  void SetString(const std::string&, const std::string&) override {}
  void DeleteKey(const std::string&) override {}
};

}  // namespace hv

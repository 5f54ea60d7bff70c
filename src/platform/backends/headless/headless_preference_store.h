#pragma once

#include <string>

#include "platform/storage/map_preference_store.h"

namespace hv {

// Preferences in memory; every change counts as a save so tests can check that one happened.
class HeadlessPreferenceStore : public MapPreferenceStore {
 public:
  void DeleteKey(const std::string& key) override {
    map().Delete(key);
    Save();
  }

  int SaveCount() const { return save_count_; }

 private:
  void Save() override { ++save_count_; }

  int save_count_ = 0;
};

}  // namespace hv

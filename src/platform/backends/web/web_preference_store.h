#pragma once

#include "platform/backends/posix/posix_preference_store.h"

namespace hv {

// The preferences in the browser: their file in the folder that WebStorage keeps in
// IndexedDB, stored there after every change.
class WebPreferenceStore : public PosixPreferenceStore {
 public:
  using PosixPreferenceStore::PosixPreferenceStore;

 private:
  void Save() override;
};

}  // namespace hv

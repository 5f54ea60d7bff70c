#include "platform/backends/web/web_preference_store.h"

#include "platform/backends/web/web_storage.h"

namespace hv {

void WebPreferenceStore::Save() {
  PosixPreferenceStore::Save();
  WebStorage::Flush();
}

}  // namespace hv

#include "platform/storage/preference_store.h"

#include "platform/storage/null_preference_store.h"

namespace hv {
namespace {
constinit PreferenceStore* g_current = nullptr;
}  // namespace

PreferenceStore* PreferenceStore::Current() {
  // Built on first use and never destroyed, so a service asked for during exit still answers.
  static NullPreferenceStore* const fallback = new NullPreferenceStore();
  return g_current ? g_current : fallback;
}

void PreferenceStore::Install(PreferenceStore* store) { g_current = store; }

}  // namespace hv

#include "platform/storage/preference_store.h"

namespace hv {
namespace {
constinit PreferenceStore* g_current = nullptr;
}  // namespace

PreferenceStore* PreferenceStore::Current() { return g_current; }

void PreferenceStore::Install(PreferenceStore* store) { g_current = store; }

}  // namespace hv

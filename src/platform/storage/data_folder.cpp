#include "platform/storage/data_folder.h"

#include "platform/storage/null_data_folder.h"

namespace hv {
namespace {
constinit DataFolder* g_current = nullptr;
}  // namespace

DataFolder* DataFolder::Current() {
  // Built on first use and never destroyed, so a service asked for during exit still answers.
  static NullDataFolder* const fallback = new NullDataFolder();
  return g_current ? g_current : fallback;
}

void DataFolder::Install(DataFolder* folder) { g_current = folder; }

}  // namespace hv

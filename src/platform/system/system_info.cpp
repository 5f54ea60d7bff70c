#include "platform/system/system_info.h"

#include "platform/system/null_system_info.h"

namespace hv {
namespace {
constinit SystemInfo* g_current = nullptr;
}  // namespace

SystemInfo* SystemInfo::Current() {
  // Built on first use and never destroyed, so a service asked for during exit still answers.
  static NullSystemInfo* const fallback = new NullSystemInfo();
  return g_current ? g_current : fallback;
}

void SystemInfo::Install(SystemInfo* info) { g_current = info; }

}  // namespace hv

#include "platform/system/system_info.h"

namespace hv {
namespace {
constinit SystemInfo* g_current = nullptr;
}  // namespace

SystemInfo* SystemInfo::Current() { return g_current; }

void SystemInfo::Install(SystemInfo* info) { g_current = info; }

}  // namespace hv

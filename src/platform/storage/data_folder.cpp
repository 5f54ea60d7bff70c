#include "platform/storage/data_folder.h"

namespace hv {
namespace {
constinit DataFolder* g_current = nullptr;
}  // namespace

DataFolder* DataFolder::Current() { return g_current; }

void DataFolder::Install(DataFolder* folder) { g_current = folder; }

}  // namespace hv

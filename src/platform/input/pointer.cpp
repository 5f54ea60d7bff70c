#include "platform/input/pointer.h"

namespace hv {
namespace {
Pointer* g_pointer = nullptr;
}  // namespace

Pointer* Pointer::Current() { return g_pointer; }
void Pointer::Install(Pointer* pointer) { g_pointer = pointer; }

}  // namespace hv

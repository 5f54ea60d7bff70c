#include "platform/input/pointer.h"

#include "platform/input/null_pointer.h"

namespace hv {
namespace {
Pointer* g_pointer = nullptr;
}  // namespace

Pointer* Pointer::Current() {
  // Built on first use and never destroyed, so a service asked for during exit still answers.
  static NullPointer* const fallback = new NullPointer();
  return g_pointer ? g_pointer : fallback;
}
void Pointer::Install(Pointer* pointer) { g_pointer = pointer; }

}  // namespace hv

/*
 * Keeps the probes in a function-local vector, built on first use, so events constructed during
 * static initialization can register in any order.
 */
#include "platform/core/static_event_registry.h"

namespace hv {
namespace {
std::vector<StaticEventRegistry::Probe>& Probes() {
  static std::vector<StaticEventRegistry::Probe> probes;
  return probes;
}
}  // namespace

void StaticEventRegistry::Register(Probe probe) { Probes().push_back(std::move(probe)); }

const std::vector<StaticEventRegistry::Probe>& StaticEventRegistry::All() { return Probes(); }

}  // namespace hv

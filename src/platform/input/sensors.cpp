#include "platform/input/sensors.h"

#include "platform/input/null_sensors.h"

namespace hv {
namespace {
Sensors* g_sensors = nullptr;
}  // namespace

Sensors* Sensors::Current() {
  // Built on first use and never destroyed, so a service asked for during exit still answers.
  static NullSensors* const fallback = new NullSensors();
  return g_sensors ? g_sensors : fallback;
}
void Sensors::Install(Sensors* sensors) { g_sensors = sensors; }

}  // namespace hv

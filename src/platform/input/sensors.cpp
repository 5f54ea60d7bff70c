#include "platform/input/sensors.h"

namespace hv {
namespace {
Sensors* g_sensors = nullptr;
}  // namespace

Sensors* Sensors::Current() { return g_sensors; }
void Sensors::Install(Sensors* sensors) { g_sensors = sensors; }

}  // namespace hv

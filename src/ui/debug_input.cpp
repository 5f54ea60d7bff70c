/*
 * Draws the current acceleration as text in a small overlay box, and nothing while the switch is
 * off or there are no sensors.
 */
#include "ui/debug_input.h"

#include <cstdio>

#include "platform/core/overlay.h"
#include "platform/input/sensors.h"

namespace hv {

void DebugInput::OnOverlay(Overlay& overlay) {
  if (!_accelerometer) return;
  const Sensors* sensors = Sensors::Current();
  if (!sensors) return;
  const Vector3 a = sensors->acceleration();
  char text[96];
  // Two decimals per axis, as in "(0.00, -1.00, 0.02)"; snprintf cuts longer text to the buffer.
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(a.x),
                static_cast<double>(a.y), static_cast<double>(a.z));
  overlay.Box(Rect{10, 10, 100, 20}, text);
}

}  // namespace hv

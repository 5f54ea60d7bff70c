#include "ui/display_preferences.h"

#include <algorithm>
#include <cmath>

#include "platform/storage/preference_store.h"
#include "platform/system/system_info.h"
#include "platform/toolkit/shown_changes.h"
#include "platform/toolkit/text.h"

namespace hv {
namespace {

// A key set with another type reads as this, and counts as no choice.
constexpr int kUnset = -1;

int ClampPercent(int percent) {
  return std::clamp(percent, DisplayPreferences::kMinTextPercent,
                    DisplayPreferences::kMaxTextPercent);
}

}  // namespace

int DisplayPreferences::TextPercent() {
  const int stored = PreferenceStore::Current()->GetInt(kTextSizeKey, kUnset);
  if (stored != kUnset) return ClampPercent(stored);
  const float system = SystemInfo::Current()->SystemTextScale();
  if (!std::isfinite(system)) return kMinTextPercent;
  // Within the range before rounding, so that a huge scale cannot overflow the integer.
  const float percent = std::clamp(system * 100.0f, static_cast<float>(kMinTextPercent),
                                   static_cast<float>(kMaxTextPercent));
  return static_cast<int>(std::lround(percent));
}

void DisplayPreferences::SetTextPercent(int percent) {
  PreferenceStore::Current()->SetInt(kTextSizeKey, ClampPercent(percent));
  Apply();
}

int DisplayPreferences::NextTextPercent(int percent, bool larger) {
  // A system size between steps (110 %) goes to the step above or below it.
  const int below = percent - (percent - kMinTextPercent) % kTextPercentStep;
  const int next =
      larger ? below + kTextPercentStep : (below == percent ? below - kTextPercentStep : below);
  return ClampPercent(next);
}

bool DisplayPreferences::ReduceMotion() {
  const int stored = PreferenceStore::Current()->GetInt(kReduceMotionKey, kUnset);
  if (stored == 0 || stored == 1) return stored == 1;
  return SystemInfo::Current()->SystemReducesMotion();
}

void DisplayPreferences::SetReduceMotion(bool reduce) {
  PreferenceStore::Current()->SetInt(kReduceMotionKey, reduce ? 1 : 0);
  Apply();
}

void DisplayPreferences::Apply() {
  Text::SetTextScale(static_cast<float>(TextPercent()) / 100.0f);
  const bool reduce = ReduceMotion();
  if (reduce != motion_reduced_) {
    motion_reduced_ = reduce;
    ShownChanges::Note();
  }
}

float DisplayPreferences::FadeSeconds(float seconds) {
  return motion_reduced_ ? std::min(seconds, kReducedFadeSeconds) : seconds;
}

float DisplayPreferences::FlightSeconds(float seconds) {
  return motion_reduced_ ? seconds * kReducedFlightFactor : seconds;
}

}  // namespace hv

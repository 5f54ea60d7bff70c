#pragma once

namespace hv {

// The visitor's text size and motion choices. A choice made in the settings is stored with the
// other preferences and kept between runs; until one is made, the system's own setting holds
// (and is followed when it changes). Apply() puts them in force for the whole interface.
class DisplayPreferences {
 public:
  // Integer percent of the authored text size; integer 1 (reduced) or 0.
  static constexpr const char* kTextSizeKey = "TextSize";
  static constexpr const char* kReduceMotionKey = "ReduceMotion";

  static constexpr int kMinTextPercent = 100;
  static constexpr int kMaxTextPercent = 200;
  static constexpr int kTextPercentStep = 25;

  // While motion is reduced a fade lasts this long at most: a near cut that still shows the
  // change. Looping flights last kReducedFlightFactor times longer, so they drift slowly.
  static constexpr float kReducedFadeSeconds = 0.1f;
  static constexpr float kReducedFlightFactor = 4;

  // The stored choice, else the system's scale to the nearest percent, within 100..200.
  static int TextPercent();
  // Stores `percent` (brought within 100..200) and applies it.
  static void SetTextPercent(int percent);
  // One step of kTextPercentStep up or down from the present size, onto the steps' grid.
  static int NextTextPercent(int percent, bool larger);

  // The stored choice, else the system's.
  static bool ReduceMotion();
  static void SetReduceMotion(bool reduce);

  // The text scale and the motion flag from the choices above.
  static void Apply();
  // Whether motion is reduced now (as last applied).
  static bool motion_reduced() { return motion_reduced_; }
  // How long a fade meant to last `seconds` lasts now.
  static float FadeSeconds(float seconds);
  // How long a looping flight meant to take `seconds` a round takes now.
  static float FlightSeconds(float seconds);

 private:
  static inline bool motion_reduced_ = false;
};

}  // namespace hv

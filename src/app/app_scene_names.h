#pragma once

#include <array>

namespace hv {

// The names of the app's own scenes, which the builders register, the app loads and the bundle
// checker keeps games' scenes off.
struct AppSceneNames {
  // Where the app starts, with the map.
  static constexpr const char* kMain = "Main";
  static constexpr const char* kHeader = "Header";
  static constexpr const char* kInterestPoint = "InterestPoint";
  static constexpr const char* kView = "360";
  static constexpr const char* kDocument = "Document";
  static constexpr const char* kIntroduction = "Introduction";
  static constexpr const char* kSettings = "Settings";
  // The visit's closing screen, loaded over the app once every game is won.
  static constexpr const char* kLast = "Last Scene";

  // Loaded beside "Main" at the first frame and kept loaded.
  static constexpr std::array<const char*, 6> kResident = {kHeader,   kInterestPoint, kView,
                                                           kDocument, kIntroduction,  kSettings};
  static constexpr std::array<const char*, 8> kAll = {
      kMain, kHeader, kInterestPoint, kView, kDocument, kIntroduction, kSettings, kLast};
};

}  // namespace hv

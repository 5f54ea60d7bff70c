#pragma once

#include <string>
#include <vector>

#include "app/app_scene_names.h"

namespace hv {

class SceneManager;
class VisitAssets;

// Registers with the scene manager a builder for every scene of the visit: "Main", the resident
// scenes, "Last Scene", and one scene per game content made from its kind's template. The
// builders read the assets at each build, so the assets must outlive the registrations.
class SceneBuilders {
 public:
  // Returns the problems found (a game kind without a template, a scene name used twice); those
  // scenes are not registered, so loading them logs an error instead of building the wrong one.
  static std::vector<std::string> RegisterAll(SceneManager& scenes, const VisitAssets& assets);

  static constexpr const char* kMainScene = AppSceneNames::kMain;
  static constexpr const char* kHeaderScene = AppSceneNames::kHeader;
  static constexpr const char* kSettingsScene = AppSceneNames::kSettings;
  static constexpr const char* kLastScene = AppSceneNames::kLast;
};

}  // namespace hv

#pragma once

namespace hv {

class Scene;
class VisitAssets;

// "Settings": the language buttons ("Settings/Screen/French", "…/English", each with its
// selection mark first), the quality and performance toggles, the progress deletion behind a
// confirmation panel ("…/Delete", then "…/Delete panel/Confirm" or "Cancel"), and "…/Close".
class SettingsSceneBuilder {
 public:
  static void Build(Scene& scene, const VisitAssets& assets);

  // Above the screens and game scenes it is opened over, below the header and its list.
  static constexpr int kSettingsOrder = 1;
};

}  // namespace hv

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "authoring/scenes/scene_elements.h"
#include "platform/core/rect.h"

namespace hv {

class Scene;
class SceneObject;
class VisitAssets;

// The parts every game scene shares: its screen between the header and the content buttons,
// and the panels laid over it (introduction, fail, end with the games panel).
class GameSceneElements {
 public:
  // The root named after the scene and its "Screen", which the loader shows and hides.
  static SceneObject* Screen(Scene& scene, const std::string& scene_name);
  // The game area inside the screen, in screen pixels; on a landscape canvas, for a game that
  // lays itself out for it (SceneElements::LayOutLandscape on the screen's root), left of the
  // content buttons.
  static Rect Area();
  static Rect LandscapeArea();
  // Gives `element` the landscape area `area` (in the screen's landscape units) drawn at
  // `scale` of its size, so that a board whose cells sit inside it at their portrait places
  // fits a shorter screen whole; `area` is its size times `scale`. It keeps its size on a wider
  // or taller canvas, held in proportion, or at the left or right with kStart or kEnd.
  static void SidewaysScaled(SceneObject& element, Rect area, float scale,
                             SceneElements::Across across = SceneElements::Across::kByEdges);

  // A panel over the whole game area with the text of `key`, in the theme's look.
  static SceneObject* Panel(SceneObject& screen, const std::string& name, const VisitAssets& assets,
                            std::string_view key);
  // A panel with a button that closes it: "Introduction" with "Start", "Fail" with "Retry".
  static SceneObject* IntroductionPanel(SceneObject& screen, const VisitAssets& assets,
                                        std::string_view key);
  static SceneObject* FailPanel(SceneObject& screen, const VisitAssets& assets,
                                std::string_view key);
  // Adds `listener` to the button named `button` in `panel` ("Start", "Retry"), after the
  // panel's own closing of itself.
  static void OnPanelButton(SceneObject* panel, std::string_view button,
                            std::function<void()> listener);
  // Where a panel's button sits, centred near its bottom.
  static Rect PanelButtonArea(const VisitAssets& assets);
  static Rect LandscapePanelButtonArea(const VisitAssets& assets);
  // "End": the text and the games panel, whose "Map" and "Final" buttons are chosen each time
  // the panel is shown.
  static SceneObject* EndPanel(SceneObject& screen, const VisitAssets& assets,
                               std::string_view key);
};

}  // namespace hv

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/rect.h"
#include "platform/core/vector2.h"

namespace hv {

class Button;
struct BundleTheme;
class Image;
class LanguageManager;
class Scene;
class SceneObject;
class Sprite;
class Text;
class TextTranslated;

// The interface elements the scene builders are made of. Areas are authored on the 1080 x 1920
// reference canvas, in the parent's units from its bottom-left corner; the children of a
// full-screen element are placed in reference pixels. On a canvas of another shape (the canvas
// scaler makes it at least the reference on both axes) each axis of an area holds on to its
// parent as a layout designer would anchor it: an area reaching both edges of its parent
// (within kEdgeTolerance of its size) stretches with it, one at an edge stays at that edge, and
// one in between keeps its place in proportion. Sizes never change otherwise, so nothing is cut
// off or distorted, and pictures keep their proportions inside their areas.
class SceneElements {
 public:
  static constexpr float kWidth = 1080;
  static constexpr float kHeight = 1920;
  // The header strip at the top; the screens lie below it.
  static constexpr float kHeaderHeight = 200;
  static constexpr float kScreenTop = kHeight - kHeaderHeight;
  // The interest point screen's content buttons along the bottom; contents lie above them.
  static constexpr float kContentBarHeight = 220;
  // How near an edge, as a fraction of the parent's size, an area counts as at that edge.
  static constexpr float kEdgeTolerance = 0.12f;
  // The landscape reference canvas, for the screens that lay themselves out for it: the same
  // units (so text and controls keep their size on the glass), the header along the top.
  static constexpr float kLandscapeWidth = 1920;
  static constexpr float kLandscapeHeight = 1080;
  static constexpr float kLandscapeScreenTop = kLandscapeHeight - kHeaderHeight;
  // There the content buttons run down the right side, and contents lie left of them.
  static constexpr float kContentRailWidth = 320;
  static constexpr float kLandscapeContentWidth = kLandscapeWidth - kContentRailWidth;

  // The one root of a scene, filling the screen, and its first child, which holds everything
  // visible: the scene loader shows and hides a scene by toggling that child. With
  // `initializer`, the root carries the SceneInitializer, so the scene starts hidden beside
  // others and brings its own input when run alone.
  // On a screen wider than a tablet the root is a centred portrait column (see ColumnFitter);
  // `ScreenRoot` fills the whole screen whatever its shape (the splash, veils, the backdrop).
  static SceneObject* Root(Scene& scene, const std::string& name, bool initializer = true);
  // Makes a root from `Root` fill a landscape screen, its children arranged for the landscape
  // reference by `Sideways`; other roots stay a smaller portrait column there, below the header.
  static void LayOutLandscape(SceneObject& root);
  static SceneObject* ScreenRoot(Scene& scene, const std::string& name, bool initializer = false);
  static SceneObject* Content(SceneObject& root, const std::string& name);

  // An element without graphic; `Fill` stretches it over its parent.
  static SceneObject* Element(SceneObject& parent, const std::string& name, Rect area,
                              bool active = true);
  static SceneObject* Fill(SceneObject& parent, const std::string& name, bool active = true);
  // The size `parent` has on the reference canvas, against which its children's areas are
  // given.
  static Vector2 AuthoredSize(const SceneObject& parent);
  // The same on the landscape reference canvas (the portrait one below a root that does not lay
  // out landscape).
  static Vector2 AuthoredSize(const SceneObject& parent, bool landscape);

  // Holds `element` at its authored size, its centre where it is in proportion, on a parent of
  // any shape: a board whose cells are placed inside it keeps its shape instead of stretching.
  static void KeepSize(SceneObject& element);
  // Whether `element`'s root was given `LayOutLandscape`.
  static bool LaysOutLandscape(const SceneObject& element);
  // Gives `element` (made by any of these helpers) its own area on a landscape canvas, in its
  // parent's landscape units; it keeps the one it has on a portrait canvas, and takes the one
  // the canvas's shape asks for whenever it changes. Below a root that does not lay out
  // landscape it does nothing, so that shared parts can be given their landscape areas.
  // `across` overrides the edge rule across: `kStretch` keeps both side margins as the parent
  // widens, `kStart` and `kEnd` keep the area its distance from the left or the right edge
  // (beside a picture held at the left, beside the content buttons).
  enum class Across { kByEdges, kStretch, kStart, kEnd };
  static void Sideways(SceneObject& element, Rect landscape_area, Across across = Across::kByEdges);

  // A picture; without a sprite, a plain rectangle of the colour. A picture that is not a
  // raycast target lets taps through to what lies below it.
  static Image* Picture(SceneObject& parent, const std::string& name, Rect area,
                        const Sprite* sprite, Color color = Color::White(),
                        bool raycast_target = true);
  // A picture over the whole parent.
  static Image* Backdrop(SceneObject& parent, const std::string& name, Color color);

  // A text showing the translation of `key` in the current language; taps go through it.
  static TextTranslated* Label(SceneObject& parent, const std::string& name, Rect area,
                               LanguageManager* language, std::string_view key, int font_size,
                               Color color);
  // A text that is not a key (a number).
  static Text* PlainText(SceneObject& parent, const std::string& name, Rect area, std::string text,
                         int font_size, Color color);

  // The look of a control (a button, a row, a toggle) and of a panel, from the theme: rounded
  // corners and a faint line of the text colour along the edge.
  static void StyleControl(Image& image, const BundleTheme& theme);
  static void StylePanel(Image& image, const BundleTheme& theme);
  // A selection mark `mark` (a picture in the mark colour) drawn inside an empty box of the
  // text colour, so that an unchosen option shows where its mark goes: round for a choice of
  // one (`radio`), square otherwise. The box is added to the mark's parent, after the mark.
  static void MarkInBox(Image& mark, bool radio, const BundleTheme& theme);
  // A label of a control: in the middle of its height, `padding` in from its left.
  static TextTranslated* ControlLabel(SceneObject& parent, const std::string& name, Rect area,
                                      LanguageManager* language, std::string_view key,
                                      const BundleTheme& theme);

  // A button in the theme's button colour with, when `key` is not empty, a "Label" child
  // showing the key's text. `on_click` may be empty.
  static Button* TextButton(SceneObject& parent, const std::string& name, Rect area,
                            LanguageManager* language, std::string_view key,
                            std::function<void()> on_click, const BundleTheme& theme);
};

}  // namespace hv

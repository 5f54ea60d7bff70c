#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/rect.h"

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

// The interface elements the scene builders are made of. Areas are in the parent's pixels from
// its bottom-left corner; the canvas is the 1080 x 1920 portrait screen, so the children of a
// full-screen element are placed in screen pixels.
class SceneElements {
 public:
  static constexpr float kWidth = 1080;
  static constexpr float kHeight = 1920;
  // The header strip at the top; the screens lie below it.
  static constexpr float kHeaderHeight = 200;
  static constexpr float kScreenTop = kHeight - kHeaderHeight;
  // The interest point screen's content buttons along the bottom; contents lie above them.
  static constexpr float kContentBarHeight = 220;

  // The one root of a scene, filling the screen, and its first child, which holds everything
  // visible: the scene loader shows and hides a scene by toggling that child. With
  // `initializer`, the root carries the SceneInitializer, so the scene starts hidden beside
  // others and brings its own input when run alone.
  static SceneObject* Root(Scene& scene, const std::string& name, bool initializer = true);
  static SceneObject* Content(SceneObject& root, const std::string& name);

  // An element without graphic; `Fill` stretches it over its parent.
  static SceneObject* Element(SceneObject& parent, const std::string& name, Rect area,
                              bool active = true);
  static SceneObject* Fill(SceneObject& parent, const std::string& name, bool active = true);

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

  // A button in the theme's button colour with, when `key` is not empty, a "Label" child
  // showing the key's text. `on_click` may be empty.
  static Button* TextButton(SceneObject& parent, const std::string& name, Rect area,
                            LanguageManager* language, std::string_view key,
                            std::function<void()> on_click, const BundleTheme& theme);
};

}  // namespace hv

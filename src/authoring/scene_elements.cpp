#include "authoring/scene_elements.h"

#include "app/scene_initializer.h"
#include "authoring/visit_bundle.h"
#include "localisation/text_translated.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/text.h"

namespace hv {

SceneObject* SceneElements::Root(Scene& scene, const std::string& name, bool initializer) {
  SceneObject* root = scene.CreateRoot(name);
  root->AddComponent<RectTransform>()->Stretch();
  if (initializer) root->AddComponent<SceneInitializer>();
  return root;
}

SceneObject* SceneElements::Content(SceneObject& root, const std::string& name) {
  return Fill(root, name);
}

SceneObject* SceneElements::Element(SceneObject& parent, const std::string& name, Rect area,
                                    bool active) {
  SceneObject* object = parent.CreateChild(name, active);
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({area.width, area.height});
  rect->SetAnchoredPosition({area.x, area.y});
  return object;
}

SceneObject* SceneElements::Fill(SceneObject& parent, const std::string& name, bool active) {
  SceneObject* object = parent.CreateChild(name, active);
  object->AddComponent<RectTransform>()->Stretch();
  return object;
}

Image* SceneElements::Picture(SceneObject& parent, const std::string& name, Rect area,
                              const Sprite* sprite, Color color, bool raycast_target) {
  auto* image = Element(parent, name, area)->AddComponent<Image>();
  image->SetSprite(sprite);
  image->SetColor(color);
  image->SetRaycastTarget(raycast_target);
  return image;
}

Image* SceneElements::Backdrop(SceneObject& parent, const std::string& name, Color color) {
  auto* image = Fill(parent, name)->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

TextTranslated* SceneElements::Label(SceneObject& parent, const std::string& name, Rect area,
                                     LanguageManager* language, std::string_view key, int font_size,
                                     Color color) {
  SceneObject* object = Element(parent, name, area);
  auto* text = object->AddComponent<Text>();
  text->SetFontSize(font_size);
  text->SetColor(color);
  text->SetRaycastTarget(false);
  auto* translated = object->AddComponent<TextTranslated>();
  translated->_languageManager = language;
  // The view is copied, since the caller's characters may not outlive the call.
  translated->_textKey = std::string(key);
  return translated;
}

Text* SceneElements::PlainText(SceneObject& parent, const std::string& name, Rect area,
                               std::string text, int font_size, Color color) {
  auto* element = Element(parent, name, area)->AddComponent<Text>();
  element->SetText(std::move(text));
  element->SetFontSize(font_size);
  element->SetColor(color);
  element->SetRaycastTarget(false);
  return element;
}

Button* SceneElements::TextButton(SceneObject& parent, const std::string& name, Rect area,
                                  LanguageManager* language, std::string_view key,
                                  std::function<void()> on_click, const BundleTheme& theme) {
  SceneObject* object = Element(parent, name, area);
  object->AddComponent<Image>()->SetColor(theme.colours.button);
  auto* button = object->AddComponent<Button>();
  if (on_click) button->AddListener(std::move(on_click));
  if (!key.empty()) {
    Label(*object, "Label", {0, 0, area.width, area.height}, language, key, theme.font_sizes.button,
          theme.colours.text);
  }
  return button;
}

}  // namespace hv

#include "authoring/scenes/scene_elements.h"

#include "app/scene_initializer.h"
#include "authoring/bundle/visit_bundle.h"
#include "localisation/text_translated.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/column_fitter.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/oriented_placement.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/text.h"

namespace hv {

SceneObject* SceneElements::Root(Scene& scene, const std::string& name, bool initializer) {
  SceneObject* root = ScreenRoot(scene, name, initializer);
  // Clear of the header, which lays itself out for a landscape canvas.
  root->AddComponent<ColumnFitter>()->SetLandscapeClearTop(kHeaderHeight);
  return root;
}

void SceneElements::LayOutLandscape(SceneObject& root) {
  if (auto* fitter = root.GetComponent<ColumnFitter>()) fitter->SetLaysOutLandscape(true);
}

SceneObject* SceneElements::ScreenRoot(Scene& scene, const std::string& name, bool initializer) {
  SceneObject* root = scene.CreateRoot(name);
  root->AddComponent<RectTransform>()->Stretch();
  if (initializer) root->AddComponent<SceneInitializer>();
  return root;
}

SceneObject* SceneElements::Content(SceneObject& root, const std::string& name) {
  return Fill(root, name);
}

namespace {

// How one axis of an area is held in its parent; see SceneElements::Element.
struct AxisPlacement {
  float anchor_min, anchor_max, pivot, size_delta, position;
};

AxisPlacement PlaceOnAxis(float start, float length, float parent,
                          float tolerance_fraction = SceneElements::kEdgeTolerance) {
  const float tolerance = tolerance_fraction * parent;
  const float end_gap = parent - (start + length);
  const bool at_start = start <= tolerance;
  const bool at_end = end_gap <= tolerance;
  if (at_start && at_end) return {0, 1, 0, -(start + end_gap), start};
  if (at_start) return {0, 0, 0, length, start};
  if (at_end) return {1, 1, 1, length, -end_gap};
  const float centre = parent > 0 ? (start + length / 2) / parent : 0.5f;
  return {centre, centre, 0.5f, length, 0};
}

}  // namespace

Vector2 SceneElements::AuthoredSize(const SceneObject& parent) {
  return AuthoredSize(parent, false);
}

Vector2 SceneElements::AuthoredSize(const SceneObject& parent, bool landscape) {
  // The layout rectangle's own size rule, worked out on the reference canvas.
  const auto* rect = parent.GetComponent<RectTransform>();
  if (!rect) return {};
  // A root is authored on the whole reference canvas, whatever column it is fitted to.
  if (!parent.parent()) {
    const auto* fitter = parent.GetComponent<ColumnFitter>();
    const bool wide = landscape && (!fitter || fitter->lays_out_landscape());
    return wide ? Vector2{kLandscapeWidth, kLandscapeHeight} : Vector2{kWidth, kHeight};
  }
  const Vector2 outer = AuthoredSize(*parent.parent(), landscape);
  OrientedPlacement::Placement placement = OrientedPlacement::Placement::Of(*rect);
  if (const auto* oriented = parent.GetComponent<OrientedPlacement>()) {
    placement = oriented->For(landscape);
  }
  return Vector2::Scale(outer, placement.anchor_max - placement.anchor_min) + placement.size_delta;
}

void SceneElements::KeepSize(SceneObject& element) {
  auto* rect = element.GetComponent<RectTransform>();
  if (!rect || !element.parent()) return;
  const Vector2 parent = AuthoredSize(*element.parent());
  const Vector2 size = AuthoredSize(element);
  const Vector2 reference = Vector2::Scale(
      rect->anchor_min() + Vector2::Scale(rect->anchor_max() - rect->anchor_min(), rect->pivot()),
      parent);
  const Vector2 centre = reference + rect->anchored_position() +
                         Vector2::Scale(Vector2{0.5f, 0.5f} - rect->pivot(), size);
  const Vector2 at{parent.x > 0 ? centre.x / parent.x : 0.5f,
                   parent.y > 0 ? centre.y / parent.y : 0.5f};
  rect->SetAnchors(at, at);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition({});
}

bool SceneElements::LaysOutLandscape(const SceneObject& element) {
  const SceneObject* root = &element;
  while (root->parent()) root = root->parent();
  const auto* fitter = root->GetComponent<ColumnFitter>();
  return fitter && fitter->lays_out_landscape();
}

void SceneElements::Sideways(SceneObject& element, Rect landscape_area, Across across) {
  auto* rect = element.GetComponent<RectTransform>();
  if (!rect || !element.parent() || !LaysOutLandscape(element)) return;
  auto* oriented = element.GetComponent<OrientedPlacement>();
  if (!oriented) {
    oriented = element.AddComponent<OrientedPlacement>();
    oriented->SetPortrait(OrientedPlacement::Placement::Of(*rect));
  }
  const Vector2 reference = AuthoredSize(*element.parent(), true);
  AxisPlacement x = PlaceOnAxis(landscape_area.x, landscape_area.width, reference.x);
  const float end_gap = reference.x - (landscape_area.x + landscape_area.width);
  if (across == Across::kStretch) {
    x = {0, 1, 0, -(landscape_area.x + end_gap), landscape_area.x};
  } else if (across == Across::kStart) {
    x = {0, 0, 0, landscape_area.width, landscape_area.x};
  } else if (across == Across::kEnd) {
    x = {1, 1, 1, landscape_area.width, -end_gap};
  }
  // Up and down the header's strip and a margin below it count as near the top edge, so that
  // what reaches the header holds on to the top on a taller canvas.
  constexpr float kUpright = (kHeaderHeight + 70) / kLandscapeHeight;
  const AxisPlacement y =
      PlaceOnAxis(landscape_area.y, landscape_area.height, reference.y, kUpright);
  oriented->SetLandscape({{x.anchor_min, y.anchor_min},
                          {x.anchor_max, y.anchor_max},
                          {x.pivot, y.pivot},
                          {x.size_delta, y.size_delta},
                          {x.position, y.position}});
}

SceneObject* SceneElements::Element(SceneObject& parent, const std::string& name, Rect area,
                                    bool active) {
  SceneObject* object = parent.CreateChild(name, active);
  auto* rect = object->AddComponent<RectTransform>();
  const Vector2 reference = AuthoredSize(parent);
  const AxisPlacement x = PlaceOnAxis(area.x, area.width, reference.x);
  const AxisPlacement y = PlaceOnAxis(area.y, area.height, reference.y);
  rect->SetAnchors({x.anchor_min, y.anchor_min}, {x.anchor_max, y.anchor_max});
  rect->SetPivot({x.pivot, y.pivot});
  rect->SetSizeDelta({x.size_delta, y.size_delta});
  rect->SetAnchoredPosition({x.position, y.position});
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
  // A picture area that grows with the screen shows its picture whole and undistorted.
  image->SetPreserveAspect(true);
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

namespace {

// Fractions of the theme's button height, so that a theme with larger controls rounds them
// alike.
constexpr float kControlRadius = 0.2f;
constexpr float kPanelRadius = 0.25f;
constexpr float kOutlineWidth = 3;
constexpr float kOutlineAlpha = 0.18f;

}  // namespace

void SceneElements::StyleControl(Image& image, const BundleTheme& theme) {
  image.SetCornerRadius(theme.spacing.button_height * kControlRadius);
  image.SetOutline(theme.colours.text.WithAlpha(kOutlineAlpha), kOutlineWidth);
}

void SceneElements::StylePanel(Image& image, const BundleTheme& theme) {
  image.SetCornerRadius(theme.spacing.button_height * kPanelRadius);
  image.SetOutline(theme.colours.text.WithAlpha(kOutlineAlpha), kOutlineWidth);
}

void SceneElements::MarkInBox(Image& mark, bool radio, const BundleTheme& theme) {
  SceneObject* holder = mark.scene_object().parent();
  const auto* rect = mark.scene_object().GetComponent<RectTransform>();
  if (!holder || !rect) return;
  // The box keeps the mark's place; the mark shrinks inside it, clear of its edge.
  const Vector2 size = AuthoredSize(mark.scene_object());
  const Vector2 holder_size = AuthoredSize(*holder);
  const Vector2 corner = Vector2::Scale(rect->anchor_min(), holder_size) +
                         rect->anchored_position() - Vector2::Scale(rect->pivot(), size);
  auto* box = Picture(*holder, mark.scene_object().name() + " Box",
                      {corner.x, corner.y, size.x, size.y}, nullptr, theme.colours.text, false);
  box->SetColor(theme.colours.text.WithAlpha(0.6f));
  box->SetRing(4);
  box->SetCornerRadius(radio ? size.x / 2 : size.x * 0.2f);
  const float inset = size.x * 0.22f;
  auto* own = mark.scene_object().GetComponent<RectTransform>();
  own->SetSizeDelta(own->size_delta() - Vector2{2 * inset, 2 * inset});
  own->SetAnchoredPosition(own->anchored_position() +
                           (Vector2{1, 1} - 2.0f * own->pivot()) * inset);
  mark.SetCornerRadius(radio ? (size.x - 2 * inset) / 2 : (size.x - 2 * inset) * 0.15f);
}

TextTranslated* SceneElements::ControlLabel(SceneObject& parent, const std::string& name, Rect area,
                                            LanguageManager* language, std::string_view key,
                                            const BundleTheme& theme) {
  TextTranslated* label =
      Label(parent, name, area, language, key, theme.font_sizes.button, theme.colours.text);
  label->scene_object().GetComponent<Text>()->SetAlignment(Text::Alignment::kMiddleLeft);
  return label;
}

Button* SceneElements::TextButton(SceneObject& parent, const std::string& name, Rect area,
                                  LanguageManager* language, std::string_view key,
                                  std::function<void()> on_click, const BundleTheme& theme) {
  SceneObject* object = Element(parent, name, area);
  auto* image = object->AddComponent<Image>();
  image->SetColor(theme.colours.button);
  StyleControl(*image, theme);
  auto* button = object->AddComponent<Button>();
  if (on_click) button->AddListener(std::move(on_click));
  if (!key.empty()) {
    auto* label = Label(*object, "Label", {0, 0, area.width, area.height}, language, key,
                        theme.font_sizes.button, theme.colours.text);
    label->scene_object().GetComponent<Text>()->SetAlignment(Text::Alignment::kMiddleCenter);
  }
  return button;
}

}  // namespace hv

#include "authoring/scenes/game_scene_elements.h"

#include "app/game_panel_manager.h"
#include "app/header_wrapper.h"
#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/scene_elements.h"
#include "localisation/text_translated.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/accessible_label.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/oriented_placement.h"
#include "platform/toolkit/text.h"

namespace hv {
namespace {

using E = SceneElements;

// A panel whose button hides it.
SceneObject* ClosablePanel(SceneObject& screen, const std::string& name, const VisitAssets& assets,
                           std::string_view key, const std::string& button,
                           std::string_view button_key) {
  SceneObject* panel = GameSceneElements::Panel(screen, name, assets, key);
  Ref<SceneObject> panel_ref = panel;
  Button* close = E::TextButton(
      *panel, button, GameSceneElements::PanelButtonArea(assets), assets.language_manager(),
      button_key,
      [panel_ref] {
        if (panel_ref) panel_ref->SetActive(false);
      },
      assets.bundle().theme);
  // One word: shrinks back towards the designed size rather than breaking.
  close->scene_object().child(0)->GetComponent<Text>()->SetBestFit(
      assets.bundle().theme.font_sizes.button);
  E::Sideways(close->scene_object(), GameSceneElements::LandscapePanelButtonArea(assets));
  return panel;
}

}  // namespace

SceneObject* GameSceneElements::Screen(Scene& scene, const std::string& scene_name) {
  return E::Content(*E::Root(scene, scene_name), "Screen");
}

Rect GameSceneElements::Area() {
  return {0, E::kContentBarHeight, E::kWidth, E::kScreenTop - E::kContentBarHeight};
}

Rect GameSceneElements::LandscapeArea() {
  return {0, 0, E::kLandscapeContentWidth, E::kLandscapeScreenTop};
}

void GameSceneElements::SidewaysScaled(SceneObject& element, Rect area, float scale,
                                       E::Across across) {
  E::Sideways(element, area, across);
  auto* oriented = element.GetComponent<OrientedPlacement>();
  if (!oriented || scale <= 0) return;  // not laid out landscape
  const Vector2 reference = E::AuthoredSize(*element.parent(), true);
  const Vector2 centre{area.x + area.width / 2, area.y + area.height / 2};
  OrientedPlacement::Placement placement;
  placement.pivot = {0.5f, 0.5f};
  placement.size_delta = {area.width / scale, area.height / scale};
  placement.scale = scale;
  // Never stretched: the cells inside keep their places.
  const float y = reference.y > 0 ? centre.y / reference.y : 0.5f;
  if (across == E::Across::kStart) {
    placement.anchor_min = placement.anchor_max = {0, y};
    placement.anchored_position = {centre.x, 0};
  } else if (across == E::Across::kEnd) {
    placement.anchor_min = placement.anchor_max = {1, y};
    placement.anchored_position = {centre.x - reference.x, 0};
  } else {
    const float x = reference.x > 0 ? centre.x / reference.x : 0.5f;
    placement.anchor_min = placement.anchor_max = {x, y};
  }
  oriented->SetLandscape(placement);
}

void GameSceneElements::OnPanelButton(SceneObject* panel, std::string_view button,
                                      std::function<void()> listener) {
  SceneObject* object = panel ? panel->FindDescendant(button) : nullptr;
  if (Button* pressed = object ? object->GetComponent<Button>() : nullptr) {
    pressed->AddListener(std::move(listener));
  }
}

Rect GameSceneElements::PanelButtonArea(const VisitAssets& assets) {
  const float width = 500;
  return {(E::kWidth - width) / 2, 160, width, assets.bundle().theme.spacing.button_height};
}

Rect GameSceneElements::LandscapePanelButtonArea(const VisitAssets& assets) {
  const float width = 500;
  return {(E::kLandscapeContentWidth - width) / 2, 60, width,
          assets.bundle().theme.spacing.button_height};
}

SceneObject* GameSceneElements::Panel(SceneObject& screen, const std::string& name,
                                      const VisitAssets& assets, std::string_view key) {
  const BundleTheme& theme = assets.bundle().theme;
  const float margin = theme.spacing.margin;
  SceneObject* panel = E::Element(screen, name, Area(), false);
  panel->AddComponent<Image>()->SetColor(theme.colours.panel);
  panel->AddComponent<AccessibleLabel>()->SetRole(AccessibleLabel::Role::kDialog);
  // Sideways, over the area left of the content buttons, its text above its button.
  E::Sideways(*panel, LandscapeArea(), E::Across::kStretch);
  TextTranslated* text =
      E::Label(*panel, "Text", {margin, 500, E::kWidth - 2 * margin, 900},
               assets.language_manager(), key, theme.font_sizes.text, theme.colours.text);
  // Larger text that would run out of the box is drawn smaller, back to the designed size at
  // most.
  text->scene_object().GetComponent<Text>()->SetBestFit(theme.font_sizes.text);
  const float text_bottom = LandscapePanelButtonArea(assets).y + theme.spacing.button_height + 60;
  E::Sideways(text->scene_object(), {margin, text_bottom, E::kLandscapeContentWidth - 2 * margin,
                                     E::kLandscapeScreenTop - 60 - text_bottom});
  return panel;
}

SceneObject* GameSceneElements::IntroductionPanel(SceneObject& screen, const VisitAssets& assets,
                                                  std::string_view key) {
  return ClosablePanel(screen, "Introduction", assets, key, "Start", text_keys::kGameStart);
}

SceneObject* GameSceneElements::FailPanel(SceneObject& screen, const VisitAssets& assets,
                                          std::string_view key) {
  return ClosablePanel(screen, "Fail", assets, key, "Retry", text_keys::kGameRetry);
}

SceneObject* GameSceneElements::EndPanel(SceneObject& screen, const VisitAssets& assets,
                                         std::string_view key) {
  LanguageManager* language = assets.language_manager();
  const BundleTheme& theme = assets.bundle().theme;
  const Rect button = PanelButtonArea(assets);
  SceneObject* end = Panel(screen, "End", assets, key);
  end->GetComponent<AccessibleLabel>()->SetLive(true);  // the game is won
  auto* wrapper = end->AddComponent<HeaderWrapper>();
  Ref<HeaderWrapper> wrapper_ref = wrapper;
  auto* panel = end->AddComponent<GamePanelManager>();
  Ref<GamePanelManager> panel_ref = panel;
  panel->_currentInterestPoint = assets.current_interest_point();
  panel->_interestPoints = assets.interest_point_list();
  panel->_mapButton = &E::TextButton(
                           *end, "Map", button, language, text_keys::kGamesPanelMap,
                           [wrapper_ref] {
                             if (wrapper_ref) wrapper_ref->ReturnToMap();
                           },
                           theme)
                           ->scene_object();
  E::Sideways(*panel->_mapButton.get(), LandscapePanelButtonArea(assets));
  panel->_finalButton = &E::TextButton(
                             *end, "Final", button, language, text_keys::kGamesPanelFinal,
                             [panel_ref] {
                               if (panel_ref) panel_ref->OpenLastScene();
                             },
                             theme)
                             ->scene_object();
  E::Sideways(*panel->_finalButton.get(), LandscapePanelButtonArea(assets));
  return end;
}

}  // namespace hv

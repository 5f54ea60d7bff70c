#include "authoring/game_scene_elements.h"

#include "app/game_panel_manager.h"
#include "app/header_wrapper.h"
#include "authoring/app_text_keys.h"
#include "authoring/scene_elements.h"
#include "authoring/visit_assets.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"

namespace hv {
namespace {

using E = SceneElements;

constexpr Rect kPanelButton{290, 160, 500, 130};

// A panel whose button hides it.
SceneObject* ClosablePanel(SceneObject& screen, const std::string& name, LanguageManager* language,
                           std::string_view key, const std::string& button,
                           std::string_view button_key) {
  SceneObject* panel = GameSceneElements::Panel(screen, name, language, key);
  Ref<SceneObject> panel_ref = panel;
  E::TextButton(*panel, button, kPanelButton, language, button_key, [panel_ref] {
    if (panel_ref) panel_ref->SetActive(false);
  });
  return panel;
}

}  // namespace

SceneObject* GameSceneElements::Screen(Scene& scene, const std::string& scene_name) {
  return E::Content(*E::Root(scene, scene_name), "Screen");
}

Rect GameSceneElements::Area() {
  // The height is the difference of the two edges, so the area ends exactly at kScreenTop: a bar
  // of 200 and a top of 1700 would give 1500.
  return {0, E::kContentBarHeight, E::kWidth, E::kScreenTop - E::kContentBarHeight};
}

SceneObject* GameSceneElements::Panel(SceneObject& screen, const std::string& name,
                                      LanguageManager* language, std::string_view key) {
  SceneObject* panel = E::Element(screen, name, Area(), false);
  panel->AddComponent<Image>()->SetColor(E::kPanelColor);
  E::Label(*panel, "Text", {90, 500, 900, 900}, language, key, E::kTextFont);
  return panel;
}

SceneObject* GameSceneElements::IntroductionPanel(SceneObject& screen, LanguageManager* language,
                                                  std::string_view key) {
  return ClosablePanel(screen, "Introduction", language, key, "Start", text_keys::kGameStart);
}

SceneObject* GameSceneElements::FailPanel(SceneObject& screen, LanguageManager* language,
                                          std::string_view key) {
  return ClosablePanel(screen, "Fail", language, key, "Retry", text_keys::kGameRetry);
}

SceneObject* GameSceneElements::EndPanel(SceneObject& screen, const VisitAssets& assets,
                                         std::string_view key) {
  LanguageManager* language = assets.language_manager();
  SceneObject* end = Panel(screen, "End", language, key);
  auto* wrapper = end->AddComponent<HeaderWrapper>();
  Ref<HeaderWrapper> wrapper_ref = wrapper;
  auto* panel = end->AddComponent<GamePanelManager>();
  Ref<GamePanelManager> panel_ref = panel;
  panel->_currentInterestPoint = assets.current_interest_point();
  panel->_interestPoints = assets.interest_point_list();
  panel->_mapButton = &E::TextButton(*end, "Map", kPanelButton, language,
                                     text_keys::kGamesPanelMap,
                                     [wrapper_ref] {
                                       if (wrapper_ref) wrapper_ref->ReturnToMap();
                                     })
                           ->scene_object();
  panel->_finalButton = &E::TextButton(*end, "Final", kPanelButton, language,
                                       text_keys::kGamesPanelFinal,
                                       [panel_ref] {
                                         if (panel_ref) panel_ref->OpenLastScene();
                                       })
                             ->scene_object();
  return end;
}

}  // namespace hv

#include "authoring/scenes/interest_point_scene_builder.h"

#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/scene_elements.h"
#include "content/interest_point_manager.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/text.h"

namespace hv {

void InterestPointSceneBuilder::Build(Scene& scene, const VisitAssets& assets) {
  using E = SceneElements;
  LanguageManager* language = assets.language_manager();
  const BundleTheme& theme = assets.bundle().theme;
  SceneObject* root = E::Root(scene, "InterestPoint");
  E::LayOutLandscape(*root);
  auto* manager = root->AddComponent<InterestPointManager>();
  Ref<InterestPointManager> manager_ref = manager;
  SceneObject* screen = E::Content(*root, "Screen");

  // Behind the contents' scenes, which are drawn over it above the bar.
  E::Picture(*screen, "Background", {0, 0, E::kWidth, E::kScreenTop}, nullptr, theme.colours.panel);
  Image* bar = E::Picture(*screen, "Bar", {0, 0, E::kWidth, E::kContentBarHeight}, nullptr,
                          theme.colours.button.WithAlpha(0.6f));
  // A landscape screen has height to spare least: the buttons run down its right side.
  E::Sideways(bar->scene_object(),
              {E::kLandscapeContentWidth, 0, E::kContentRailWidth, E::kLandscapeScreenTop});

  struct Entry {
    const char* name;
    std::string_view key;
    void (InterestPointManager::*open)();
    Ref<Image> InterestPointManager::*field;
  };
  const Entry entries[] = {
      {"Introduction", text_keys::kButtonIntro, &InterestPointManager::OpenIntroduction,
       &InterestPointManager::_introductionButton},
      {"Document", text_keys::kButtonDocument, &InterestPointManager::OpenDocument,
       &InterestPointManager::_documentButton},
      {"360", text_keys::kButtonView, &InterestPointManager::Open360,
       &InterestPointManager::_view360Button},
      {"Game", text_keys::kButtonGame, &InterestPointManager::OpenGame,
       &InterestPointManager::_gameButton},
  };
  const float gap = theme.spacing.gap;
  const float width = (E::kWidth - gap * 5) / 4;
  float x = gap;
  const float rail_height = (E::kLandscapeScreenTop - gap * 5) / 4;
  float rail_y = E::kLandscapeScreenTop - gap - rail_height;
  for (const Entry& entry : entries) {
    auto open = entry.open;
    Button* button = E::TextButton(
        *screen, entry.name, {x, 30, width, E::kContentBarHeight - 60}, language, entry.key,
        [manager_ref, open] {
          if (manager_ref) (manager_ref.get()->*open)();
        },
        theme);
    manager->*entry.field = button->scene_object().GetComponent<Image>();
    // A word too long for a quarter of the width is drawn smaller rather than broken.
    if (SceneObject* label = button->scene_object().FindDescendant("Label")) {
      label->GetComponent<Text>()->SetBestFit(theme.font_sizes.button * 2 / 3);
    }
    E::Sideways(button->scene_object(), {E::kLandscapeContentWidth + gap, rail_y,
                                         E::kContentRailWidth - 2 * gap, rail_height});
    x += width + gap;
    rail_y -= rail_height + gap;
  }

  const BundleColours& colours = assets.bundle().colours;
  manager->_activeButtonColor = colours.active_button;
  manager->_visitedButtonColor = colours.visited_button;
  manager->_defaultButtonColor = colours.default_button;
  manager->_currentInterestPoint = assets.current_interest_point();
}

}  // namespace hv

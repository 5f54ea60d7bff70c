#include "authoring/scenes/last_scene_builder.h"

#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/scene_elements.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"

namespace hv {

void LastSceneBuilder::Build(Scene& scene, const VisitAssets& assets) {
  using E = SceneElements;
  const BundleFinalScene& final_scene = assets.bundle().final_scene;
  LanguageManager* language = assets.language_manager();
  const BundleTheme& theme = assets.bundle().theme;
  const float margin = theme.spacing.margin;
  const float width = E::kWidth - 2 * margin;
  SceneObject* screen = E::Content(*E::Root(scene, "Last Scene", false), "Screen");
  E::Picture(*screen, "Background", {0, 0, E::kWidth, E::kScreenTop}, nullptr, theme.colours.panel);
  E::Picture(*screen, "Picture", {margin, 760, width, 800}, assets.sprite(final_scene.picture),
             Color::White(), false);
  E::Label(*screen, "Title", {margin, 1580, width, 120}, language, final_scene.title_key,
           theme.font_sizes.title, theme.colours.text);
  E::Label(*screen, "Text", {margin, 100, width, 620}, language, final_scene.text_key,
           theme.font_sizes.text, theme.colours.text);
}

}  // namespace hv

#include "authoring/last_scene_builder.h"

#include "authoring/scene_elements.h"
#include "authoring/visit_assets.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"

namespace hv {

void LastSceneBuilder::Build(Scene& scene, const VisitAssets& assets) {
  using E = SceneElements;
  const BundleFinalScene& final_scene = assets.bundle().final_scene;
  LanguageManager* language = assets.language_manager();
  SceneObject* screen = E::Content(*E::Root(scene, "Last Scene", false), "Screen");
  E::Picture(*screen, "Background", {0, 0, E::kWidth, E::kScreenTop}, nullptr, E::kPanelColor);
  E::Picture(*screen, "Picture", {90, 760, 900, 800}, assets.sprite(final_scene.picture),
             Color::White(), false);
  E::Label(*screen, "Title", {90, 1580, 900, 120}, language, final_scene.title_key, E::kTitleFont);
  E::Label(*screen, "Text", {90, 100, 900, 620}, language, final_scene.text_key, E::kTextFont);
}

}  // namespace hv

#include "authoring/scenes/scene_builders.h"

#include <set>

#include "authoring/bundle/game_kinds.h"
#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/document_scene_builder.h"
#include "authoring/scenes/header_scene_builder.h"
#include "authoring/scenes/interest_point_scene_builder.h"
#include "authoring/scenes/introduction_scene_builder.h"
#include "authoring/scenes/last_scene_builder.h"
#include "authoring/scenes/main_scene_builder.h"
#include "authoring/scenes/settings_scene_builder.h"
#include "authoring/scenes/view_360_scene_builder.h"
#include "platform/scene/scene_manager.h"

namespace hv {

std::vector<std::string> SceneBuilders::RegisterAll(SceneManager& scenes,
                                                    const VisitAssets& assets) {
  const VisitAssets* a = &assets;
  scenes.Register(kMainScene, [a](Scene& s) { MainSceneBuilder::Build(s, *a); });
  scenes.Register(kHeaderScene, [a](Scene& s) { HeaderSceneBuilder::Build(s, *a); });
  scenes.Register(VisitAssets::kInterestPointScene,
                  [a](Scene& s) { InterestPointSceneBuilder::Build(s, *a); });
  scenes.Register(VisitAssets::kViewScene, [a](Scene& s) { View360SceneBuilder::Build(s, *a); });
  scenes.Register(VisitAssets::kDocumentScene,
                  [a](Scene& s) { DocumentSceneBuilder::Build(s, *a); });
  scenes.Register(VisitAssets::kIntroductionScene,
                  [a](Scene& s) { IntroductionSceneBuilder::Build(s, *a); });
  scenes.Register(kSettingsScene, [a](Scene& s) { SettingsSceneBuilder::Build(s, *a); });
  scenes.Register(kLastScene, [a](Scene& s) { LastSceneBuilder::Build(s, *a); });

  std::vector<std::string> problems;
  std::set<std::string> taken(AppSceneNames::kAll.begin(), AppSceneNames::kAll.end());
  const auto& points = assets.bundle().interest_points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!points[i].game) continue;
    const BundleGame& game = *points[i].game;
    const GameKind* kind = GameKinds::Find(game.kind);
    if (!kind || !game.parameters) {
      problems.push_back("game scene \"" + game.scene + "\": no usable parameters of the kind \"" +
                         game.kind + "\"");
      continue;
    }
    if (!taken.insert(game.scene).second) {
      problems.push_back("game scene \"" + game.scene + "\": the name is already taken");
      continue;
    }
    ContentGame* content = assets.interest_points()[i]->_contentGame.get();
    scenes.Register(game.scene, [a, kind, &game, content](Scene& s) {
      kind->BuildScene(s, *a, game, content);
    });
  }
  return problems;
}

}  // namespace hv

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/demo_bundle.h"
#include "authoring/bundle/game_kinds.h"
#include "authoring/bundle/visit_assets.h"
#include "games/drag_drop/draggable_word.h"
#include "games/drag_drop/droppable_word.h"
#include "games/tree/kind/tree_parameters.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/hit_tester.h"
#include "platform/toolkit/rect_transform.h"
#include "support/world_test.h"

namespace hv::test {
namespace {

// The demo's word tree, built from the bundle as the app builds it.
class TreeSceneTest : public WorldTest {
 protected:
  TreeSceneTest() {
    loaded_ = BundleLoader::Load(DemoBundleFiles());
    assets_ = VisitAssets::Make(loaded_.bundle, DemoBundleFiles(), engine());
    for (std::size_t i = 0; i < loaded_.bundle.interest_points.size(); ++i) {
      const auto& game = loaded_.bundle.interest_points[i].game;
      if (!game || game->kind != "tree") continue;
      parameters_ = static_cast<const TreeParameters*>(game->parameters.get());
      ContentGame* content = assets_->interest_points()[i]->_contentGame.get();
      scene_ = game->scene;
      Register(scene_, [this, &game = *game, content](Scene& s) {
        GameKinds::Find("tree")->BuildScene(s, *assets_, game, content);
      });
    }
    Load(scene_);
    Step();
  }
  SceneObject* Find(const std::string& name) {
    return scenes().GetSceneByName(scene_)->root_objects().front()->FindDescendant(name);
  }
  Rect ScreenOf(const std::string& name) {
    return Find(name)->GetComponent<RectTransform>()->screen_rect();
  }

  LoadedBundle loaded_;
  std::unique_ptr<VisitAssets> assets_;
  const TreeParameters* parameters_ = nullptr;
  std::string scene_;
};

TEST_F(TreeSceneTest, SlotsSitWhereThePictureSaysAndExpectTheirWords) {
  ASSERT_NE(parameters_, nullptr) << "the demo has a tree";
  const Rect tree = ScreenOf("Tree");
  Find("Screen")->SetActive(true);
  Find("Introduction")->SetActive(false);
  for (std::size_t i = 0; i < parameters_->slots.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string name = "Slot " + std::to_string(i + 1);
    const Rect slot = ScreenOf(name);
    // Inside the picture, and lower on the screen the further down the picture.
    EXPECT_GE(slot.x, tree.x);
    EXPECT_LE(slot.x + slot.width, tree.x + tree.width);
    if (i > 0 && parameters_->slots[i].position.y > parameters_->slots[i - 1].position.y) {
      EXPECT_LT(slot.y, ScreenOf("Slot " + std::to_string(i)).y);
    }
    // The word it expects is the word whose id it holds, and has the slot's size.
    const int id = Find(name)->GetComponent<DroppableWord>()->_slotId;
    SceneObject* word = Find("Word " + std::to_string(id));
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->GetComponent<DraggableWord>()->_textKey, parameters_->slots[i].word);
    EXPECT_FLOAT_EQ(word->GetComponent<RectTransform>()->screen_rect().width, slot.width);
    // A word that glides into the slot comes to rest covering it.
    auto* draggable = word->GetComponent<DraggableWord>();
    draggable->AcceptElement(Find(name)->GetComponent<DroppableWord>());
    Step(90);
    const Rect rest = word->GetComponent<RectTransform>()->screen_rect();
    EXPECT_NEAR(rest.x, slot.x, 0.5f);
    EXPECT_NEAR(rest.y, slot.y, 0.5f);
    draggable->ResetElement();
    // The mark beside the slot lets the pointer through to what lies under it.
    SceneObject* mark = Find(name)->FindDescendant("Mark");
    ASSERT_NE(mark, nullptr);
    const Rect at = mark->GetComponent<RectTransform>()->screen_rect();
    EXPECT_NE(HitTester::Raycast(scenes(), at.center()), mark);
  }
}

}  // namespace
}  // namespace hv::test

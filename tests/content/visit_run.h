#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/interest_point.h"
#include "content/interest_point_button.h"
#include "content/interest_point_manager.h"
#include "content/save_manager.h"
#include "content/scriptable_list.h"
#include "platform/core/scene_object.h"
#include "platform/scene/engine.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/text.h"

namespace hv::test {

// What one run of the visit is made of.
struct VisitSpec {
  // Interest point numbers in list order.
  std::vector<int> ids = {1, 2};
  // Numbers of interest points without a 360 view.
  std::set<int> without360;
  // Real seconds each game scene takes to load.
  double game_load_seconds = 0;
};

// Colours of the content buttons.
inline constexpr Color kActive{1, 0, 0, 1};
inline constexpr Color kVisited{0, 1, 0, 1};
inline constexpr Color kDefault{0, 0, 1, 1};

// One run of the app on its own engine: the assets of the visit, "Main" with the loader, the
// app manager, the save manager and a map button per interest point, and the resident scenes
// loaded by the first frame. The data folder must be installed before; two runs one after the
// other stand for two launches of the app.
class VisitRun {
 public:
  explicit VisitRun(const VisitSpec& spec = {});
  ~VisitRun();
  VisitRun(const VisitRun&) = delete;
  VisitRun& operator=(const VisitRun&) = delete;

  Engine& engine() { return *engine_; }
  void Step(int frames = 1) { engine_->Step(frames); }

  InterestPoint& slot() { return *slot_; }
  InterestPoint& ip(int id) { return *ips_.at(id); }
  ScriptableList& list() { return *list_; }
  SaveManager& save() { return *save_; }
  SceneObject& map() { return *map_; }
  InterestPointButton& map_button(int id) { return *map_buttons_.at(id); }
  InterestPointManager& screen() { return *screen_; }
  // The content buttons, in the screen's order: introduction, document, 360, game.
  Image& button_image(int index) { return *button_images_.at(index); }
  Button& button(int index) {
    return *button_images_.at(index)->scene_object().GetComponent<Button>();
  }
  bool ButtonShown(int index) { return button_images_.at(index)->scene_object().active_self(); }

 private:
  std::unique_ptr<Engine> engine_;
  InterestPoint* slot_ = nullptr;
  ScriptableList* list_ = nullptr;
  std::map<int, InterestPoint*> ips_;
  SaveManager* save_ = nullptr;
  SceneObject* map_ = nullptr;
  std::map<int, InterestPointButton*> map_buttons_;
  InterestPointManager* screen_ = nullptr;
  std::vector<Image*> button_images_;
};

}  // namespace hv::test

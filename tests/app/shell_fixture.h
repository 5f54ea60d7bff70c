#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/element_list_menu_ui.h"
#include "app/game_panel_manager.h"
#include "app/header_manager.h"
#include "app/list_menu_ui.h"
#include "content/interest_point.h"
#include "content/save_manager.h"
#include "content/scriptable_list.h"
#include "localisation/language_manager.h"
#include "localisation/text_translated.h"
#include "platform/backends/headless/headless_data_folder.h"
#include "platform/render/sprite.h"
#include "platform/storage/memory_resource_store.h"
#include "platform/system/scoped_service.h"
#include "platform/toolkit/animator.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/text.h"
#include "support/world_test.h"

namespace hv::test {

// Colour of the progress mark behind a row's number, as authored in the template.
inline constexpr Color kMarkColor{0.2f, 0.4f, 0.6f, 1};

// The app shell on the test's engine: the visit's assets, "Main" with the loader, the save
// manager and the app manager, the header with its list built from a row template, the
// resident scenes, one game scene per interest point whose end panel holds a games panel, and
// "Last Scene". English is loaded at start; French is there to switch to.
class ShellTest : public WorldTest {
 protected:
  explicit ShellTest(std::vector<int> ids = {1, 2, 7}) : ids_(std::move(ids)) {
    resources_.Add("Languages/english",
                   "header_title=Heritage Visit\nheader_map=Map\nheader_settings=Settings\n"
                   "header_intro=Introduction\nheader_document=Document\nheader_view=360 view\n"
                   "header_game=Game\nip_1=Keep\nip_2=Chapel\nip_3=Well\nip_7=Tower\n");
    resources_.Add("Languages/french",
                   "header_title=Visite\nheader_map=Carte\nheader_settings=Reglages\n"
                   "header_intro=Accueil\nheader_document=Document\nheader_view=Vue 360\n"
                   "header_game=Jeu\nip_1=Donjon\nip_2=Chapelle\nip_3=Puits\nip_7=Tour\n");
    BuildAssets();
    BuildScenes();
    Load("Main");
    Step();  // the app manager's first frame loads the resident scenes and shows the header
  }

  InterestPoint& ip(int id) { return *ips_.at(id); }
  InterestPoint& slot() { return *slot_; }
  LanguageManager& language() { return *language_; }
  HeaderManager& header() { return *HeaderManager::Instance(); }
  ListMenuUI& list() { return *list_; }
  Animator& list_animator() { return *list_->scene_object().GetComponent<Animator>(); }
  SceneObject& outside() { return *outside_; }
  SceneObject& map() { return *map_; }
  Button& map_button() { return *map_button_; }
  SaveManager& save() { return *save_; }
  const Sprite* blazon(int id) { return ips_.at(id)->_blasonImage; }
  Sprite* default_blazon() { return default_blazon_.get(); }

  std::string TitleText() { return title_->TextComponent()->text(); }
  std::string SubtitleText() { return subtitle_->TextComponent()->text(); }
  const std::string& TitleKey() { return title_->TextKey(); }

  // The row of interest point `id`.
  ElementListMenuUI& row(int id) {
    for (const auto& row : list_->elements()) {
      if (row->interest_point() == ips_.at(id)) return *row;
    }
    throw std::out_of_range("no row for interest point " + std::to_string(id));
  }

  bool Shown(const std::string& scene) {
    Scene* s = scenes().GetSceneByName(scene);
    return s && s->root_objects()[0]->child(0)->active_self();
  }

  // The games panel at the end of game `id`; shown when `show`, which runs its check once the
  // game is open.
  GamePanelManager& Panel(int id, bool show = true) {
    Scene* s = scenes().GetSceneByName("Game " + std::to_string(id));
    GamePanelManager* panel =
        s->root_objects()[0]->FindDescendant("End panel")->GetComponent<GamePanelManager>();
    if (show) panel->scene_object().SetActive(true);
    return *panel;
  }

  // Opens interest point `id` from the map and lets its game scene come in.
  void OpenFromMap(int id) {
    slot_->Copy(*ips_.at(id));
    slot_->OpenInterestPoint();
    Step();
  }

  // Every content of `id` done, the game through its completion event.
  void Complete(int id) {
    InterestPoint& p = *ips_.at(id);
    p._contentIntroduction->_visited = true;
    p._contentDocument->_visited = true;
    p._content360->_visited = true;
    p._contentGame->SetIsCompleted(true);
  }

 private:
  void BuildAssets() {
    AssetStore& assets = engine().assets();
    language_ = assets.Create<LanguageManager>("Languages");
    language_->_localDirectory = "Languages/";
    slot_ = assets.Create<InterestPoint>("Current");
    slot_->_currentInterestPoint = slot_;
    list_asset_ = assets.Create<ScriptableList>("Interest points");
    default_blazon_ = std::make_unique<Sprite>("Default blazon", nullptr, 64, 64);
    for (int id : ids_) {
      const std::string n = std::to_string(id);
      auto* p = assets.Create<InterestPoint>("IP " + n);
      p->_id = id;
      p->_nameKey = "ip_" + n;
      p->_sceneName = "InterestPoint";
      p->_currentInterestPoint = slot_;
      blazons_.push_back(std::make_unique<Sprite>("Blazon " + n, nullptr, 64, 64));
      p->_blasonImage = blazons_.back().get();
      p->_contentIntroduction = assets.Create<ContentIntroduction>("Intro " + n);
      p->_contentIntroduction->_sceneName = "Introduction";
      p->_contentDocument = assets.Create<ContentDocument>("Document " + n);
      p->_contentDocument->_sceneName = "Document";
      p->_content360 = assets.Create<Content360>("View " + n);
      p->_content360->_sceneName = "360";
      p->_contentGame = assets.Create<ContentGame>("Game " + n);
      p->_contentGame->_sceneName = "Game " + n;
      list_asset_->_list.push_back(p);
      ips_[id] = p;
    }
    assets.ActivateAll();
  }

  void BuildScenes();

  std::vector<int> ids_;
  HeadlessDataFolder data_;
  MemoryResourceStore resources_;
  ScopedService<DataFolder> scoped_data_{&data_};
  ScopedService<ResourceStore> scoped_resources_{&resources_};

  LanguageManager* language_ = nullptr;
  InterestPoint* slot_ = nullptr;
  ScriptableList* list_asset_ = nullptr;
  std::map<int, InterestPoint*> ips_;
  std::unique_ptr<Sprite> default_blazon_;
  std::vector<std::unique_ptr<Sprite>> blazons_;

  SaveManager* save_ = nullptr;
  SceneObject* map_ = nullptr;
  ListMenuUI* list_ = nullptr;
  SceneObject* outside_ = nullptr;
  Button* map_button_ = nullptr;
  TextTranslated* title_ = nullptr;
  TextTranslated* subtitle_ = nullptr;
};

}  // namespace hv::test

#include "authoring/scenes/visit_app.h"

#include <cmath>

#include "app/app_manager.h"
#include "app/header_manager.h"
#include "authoring/scenes/scene_builders.h"
#include "localisation/text_translated.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/system/log.h"
#include "platform/toolkit/text.h"
#include "ui/display_preferences.h"
#include "viewers/content_commentary.h"

namespace hv {
namespace {

nlohmann::json TextOf(const Ref<TextTranslated>& label) {
  TextTranslated* translated = label.get();
  Text* text = translated ? translated->TextComponent() : nullptr;
  return text ? nlohmann::json(text->text()) : nlohmann::json();
}

}  // namespace

std::unique_ptr<VisitApp> VisitApp::Start(const VisitBundle& bundle, const BundleFiles& files,
                                          Engine& engine) {
  std::unique_ptr<VisitApp> app(new VisitApp());
  // The splash's fade and the map's first frame already take the visitor's text size and motion.
  DisplayPreferences::Apply();
  app->assets_ = VisitAssets::Make(bundle, files, engine);
  app->problems_ = SceneBuilders::RegisterAll(engine.scenes(), *app->assets_);
  for (const std::string& problem : app->problems_) Log::Error(problem);
  engine.scenes().LoadScene(SceneBuilders::kMainScene);
  return app;
}

nlohmann::json VisitApp::CommentaryState() {
  // The shown screen's commentary: only one content screen is shown at a time.
  Engine* engine = Engine::CurrentOrNull();
  const ContentCommentary* commentary =
      engine ? engine->scenes().FindFirstActive<ContentCommentary>() : nullptr;
  const SimpleAudioPlayer* player = commentary ? commentary->_player.get() : nullptr;
  const AudioSource* source = player ? player->_audioSource.get() : nullptr;
  if (!source || !source->clip() || !player->scene_object().active_in_hierarchy()) return {};
  // Hundredths: the clock's sums of frame times would print their binary noise.
  return {{"clip", source->clip()->name()},
          {"playing", source->is_playing()},
          {"seconds", std::round(source->time() * 100.0) / 100.0},
          {"length", std::round(source->clip()->length() * 100.0) / 100.0}};
}

nlohmann::json VisitApp::State() const {
  nlohmann::json state;
  const InterestPoint* slot = assets_->current_interest_point();
  const bool open = slot && slot->opened();
  state["interest_point"] = open ? nlohmann::json(slot->_id) : nlohmann::json();
  const Content* content = open ? slot->CurrentContent() : nullptr;
  state["content"] =
      content ? nlohmann::json(std::string(Content::TypeName(content->_type))) : nlohmann::json();

  const AppManager* app = AppManager::Instance();
  const SceneObject* map = app ? app->_map.get() : nullptr;
  state["map_shown"] = map && map->active_in_hierarchy();

  const HeaderManager* header = HeaderManager::Instance();
  state["title"] = header ? TextOf(header->_headerTitle) : nlohmann::json();
  state["subtitle"] = header ? TextOf(header->_headerSubtitle) : nlohmann::json();

  const LanguageManager* language = assets_->language_manager();
  state["language"] = std::string(language->NameOf(language->_language));
  state["commentary"] = CommentaryState();
  // What the window and the page draw at, as the settings chose it: a run's own fixed clock
  // does not change it.
  Engine* engine = Engine::CurrentOrNull();
  state["frame_rate"] = engine ? nlohmann::json(engine->clock().frame_rate()) : nlohmann::json();

  nlohmann::json points = nlohmann::json::array();
  for (const InterestPoint* point : assets_->interest_points()) {
    auto visited = [](const Content* c) { return c && c->_visited; };
    const ContentGame* game = point->_contentGame.get();
    // Two decimals: the completion is 0, 0.4 or 1, and a float would print its binary noise.
    const double completion = std::round(point->GetContentsCompletion() * 100.0) / 100.0;
    points.push_back({{"number", point->_id},
                      {"introduction", visited(point->_contentIntroduction.get())},
                      {"document", visited(point->_contentDocument.get())},
                      {"view", visited(point->_content360.get())},
                      {"game", visited(game)},
                      {"game_completed", game && game->isCompleted},
                      {"completion", completion}});
  }
  state["interest_points"] = points;
  return state;
}

}  // namespace hv

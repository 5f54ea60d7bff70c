/*
 * Builds one quiz game's object tree: a question, a column of toggles, a validate button and three
 * panels that cover them. `Build` checks the parameters first, then creates the QuizzManager and
 * hands it the toggle group, the right toggle and each panel as they come into being. The buttons
 * act through `Ref`s that are tested at each click. Positions are worked out on the 1080 x 1920
 * reference canvas and passed to SceneElements, which turns them into anchors.
 */
#include "authoring/quiz_scene_template.h"

#include <variant>

#include "app/game_panel_manager.h"
#include "app/header_wrapper.h"
#include "authoring/app_text_keys.h"
#include "authoring/scene_elements.h"
#include "authoring/visit_assets.h"
#include "games/quiz/quizz_manager.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/system/log.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/toggle.h"
#include "platform/toolkit/toggle_group.h"

namespace hv {
namespace {

constexpr Color kCheckColor{0.85f, 0.65f, 0.2f, 1};
constexpr float kAnswerHeight = 130;
constexpr float kAnswerGap = 20;

// A panel over the whole game area with a text and a button that `close` runs.
SceneObject* Panel(SceneObject& screen, const std::string& name, LanguageManager* language,
                   const std::string& key) {
  using E = SceneElements;
  const float bottom = E::kContentBarHeight;
  // The area runs from 220 to 1720, so it is 1500 high and leaves the header and the bottom bar
  // uncovered. The panel starts inactive, so its holder has to show it.
  SceneObject* panel =
      E::Element(screen, name, {0, bottom, E::kWidth, E::kScreenTop - bottom}, false);
  panel->AddComponent<Image>()->SetColor(E::kPanelColor);
  E::Label(*panel, "Text", {90, 500, 900, 900}, language, key, E::kTextFont);
  return panel;
}

}  // namespace

void QuizSceneTemplate::Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                              ContentGame* content) {
  using E = SceneElements;
  LanguageManager* language = assets.language_manager();
  SceneObject* screen = E::Content(*E::Root(scene, game.scene), "Screen");
  const auto* quiz = std::get_if<QuizParameters>(&game.parameters);
  // get_if gives null when the variant holds another kind's parameters. Root and screen exist by
  // then, so the scene keeps those two objects and nothing else.
  if (!quiz) {
    Log::Error("Game scene " + game.scene + ": no quiz parameters, the scene is left empty");
    return;
  }
  // Shows the introduction and clears the answer at each showing.
  auto* manager = screen->AddComponent<QuizzManager>();
  Ref<QuizzManager> manager_ref = manager;
  manager->_contentGame = content;

  const float bottom = E::kContentBarHeight;
  E::Picture(*screen, "Background", {0, bottom, E::kWidth, E::kScreenTop - bottom}, nullptr,
             E::kPanelColor);
  E::Label(*screen, "Question", {60, E::kScreenTop - 260, 960, 220}, language, quiz->question_key,
           E::kTitleFont);

  // Each answer takes 130 plus a gap of 20, so three answers need 450 and their box spans 970 to
  // 1420. Six answers (900, down to 520) still clear the validate button, whose top is at 390.
  const float answers_height =
      static_cast<float>(quiz->answer_keys.size()) * (kAnswerHeight + kAnswerGap);
  const float answers_top = E::kScreenTop - 300;
  SceneObject* answers =
      E::Element(*screen, "Answers", {90, answers_top - answers_height, 900, answers_height});
  auto* group = answers->AddComponent<ToggleGroup>();
  manager->_toggleGroup = group;
  for (std::size_t i = 0; i < quiz->answer_keys.size(); ++i) {
    // Counted from the bottom of the box, so the first answer gets the highest y: with three
    // answers 300, 150 and 0. Each row's gap lies above it.
    const float y = answers_height - (static_cast<float>(i) + 1) * (kAnswerHeight + kAnswerGap);
    SceneObject* object =
        E::Element(*answers, "Answer " + std::to_string(i + 1), {0, y, 900, kAnswerHeight});
    object->AddComponent<Image>()->SetColor(E::kButtonColor);
    auto* toggle = object->AddComponent<Toggle>();
    // (130 - 60) / 2 = 35 centres the mark in the row. It is no raycast target, so a tap on it
    // reaches the answer.
    toggle->SetGraphic(E::Picture(*object, "Check", {20, 35, 60, 60}, nullptr, kCheckColor, false));
    E::Label(*object, "Label", {100, 0, 780, kAnswerHeight}, language, quiz->answer_keys[i],
             E::kButtonFont);
    toggle->SetGroup(group);
    // `correct` counts from 0 while the object names count from 1: 0 picks "Answer 1". A value
    // outside the list leaves `_correctAnswer` unassigned here.
    if (static_cast<int>(i) == quiz->correct) manager->_correctAnswer = toggle;
  }
  E::TextButton(*screen, "Validate", {290, bottom + 40, 500, 130}, language,
                text_keys::kQuizValidate, [manager_ref] {
                  if (manager_ref) manager_ref->Validate();
                });

  SceneObject* introduction = Panel(*screen, "Introduction", language, quiz->introduction_key);
  Ref<SceneObject> introduction_ref = introduction;
  E::TextButton(*introduction, "Start", {290, 160, 500, 130}, language, text_keys::kGameStart,
                [introduction_ref] {
                  if (introduction_ref) introduction_ref->SetActive(false);
                });
  manager->_panelIntroduction = introduction;

  SceneObject* fail = Panel(*screen, "Fail", language, quiz->fail_key);
  Ref<SceneObject> fail_ref = fail;
  E::TextButton(*fail, "Retry", {290, 160, 500, 130}, language, text_keys::kGameRetry, [fail_ref] {
    if (fail_ref) fail_ref->SetActive(false);
  });
  manager->_panelFail = fail;

  // The way onward, decided each time the end panel is shown.
  SceneObject* end = Panel(*screen, "End", language, quiz->end_key);
  auto* wrapper = end->AddComponent<HeaderWrapper>();
  Ref<HeaderWrapper> wrapper_ref = wrapper;
  auto* panel = end->AddComponent<GamePanelManager>();
  Ref<GamePanelManager> panel_ref = panel;
  panel->_currentInterestPoint = assets.current_interest_point();
  panel->_interestPoints = assets.interest_point_list();
  panel->_mapButton =
      &E::TextButton(*end, "Map", {290, 160, 500, 130}, language, text_keys::kGamesPanelMap,
                     [wrapper_ref] {
                       if (wrapper_ref) wrapper_ref->ReturnToMap();
                     })
           ->scene_object();
  // Shares the map button's rectangle, so the two are alternatives and the panel's manager holds
  // both. The & takes the address of the button's object, since the field wants the SceneObject.
  panel->_finalButton =
      &E::TextButton(*end, "Final", {290, 160, 500, 130}, language, text_keys::kGamesPanelFinal,
                     [panel_ref] {
                       if (panel_ref) panel_ref->OpenLastScene();
                     })
           ->scene_object();
  manager->_panelEnd = end;
}

}  // namespace hv

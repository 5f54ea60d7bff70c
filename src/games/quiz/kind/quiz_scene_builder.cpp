#include "games/quiz/kind/quiz_scene_builder.h"

#include "authoring/app_text_keys.h"
#include "authoring/game_scene_elements.h"
#include "authoring/scene_elements.h"
#include "authoring/visit_assets.h"
#include "games/quiz/kind/quiz_parameters.h"
#include "games/quiz/quizz_manager.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/toggle.h"
#include "platform/toolkit/toggle_group.h"

namespace hv {
namespace {

constexpr Color kCheckColor{0.85f, 0.65f, 0.2f, 1};
constexpr float kAnswerHeight = 130;
constexpr float kAnswerGap = 20;

}  // namespace

void QuizSceneBuilder::Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                             const QuizParameters& quiz, ContentGame* content) {
  using E = SceneElements;
  using G = GameSceneElements;
  LanguageManager* language = assets.language_manager();
  SceneObject* screen = G::Screen(scene, game.scene);
  // Shows the introduction and clears the answer at each showing.
  auto* manager = screen->AddComponent<QuizzManager>();
  Ref<QuizzManager> manager_ref = manager;
  manager->_contentGame = content;

  const float bottom = E::kContentBarHeight;
  E::Picture(*screen, "Background", G::Area(), nullptr, E::kPanelColor);
  E::Label(*screen, "Question", {60, E::kScreenTop - 260, 960, 220}, language, quiz.question_key,
           E::kTitleFont);

  const float answers_height =
      static_cast<float>(quiz.answer_keys.size()) * (kAnswerHeight + kAnswerGap);
  const float answers_top = E::kScreenTop - 300;
  SceneObject* answers =
      E::Element(*screen, "Answers", {90, answers_top - answers_height, 900, answers_height});
  auto* group = answers->AddComponent<ToggleGroup>();
  manager->_toggleGroup = group;
  for (std::size_t i = 0; i < quiz.answer_keys.size(); ++i) {
    const float y = answers_height - (static_cast<float>(i) + 1) * (kAnswerHeight + kAnswerGap);
    SceneObject* object =
        E::Element(*answers, "Answer " + std::to_string(i + 1), {0, y, 900, kAnswerHeight});
    object->AddComponent<Image>()->SetColor(E::kButtonColor);
    auto* toggle = object->AddComponent<Toggle>();
    toggle->SetGraphic(E::Picture(*object, "Check", {20, 35, 60, 60}, nullptr, kCheckColor, false));
    E::Label(*object, "Label", {100, 0, 780, kAnswerHeight}, language, quiz.answer_keys[i],
             E::kButtonFont);
    toggle->SetGroup(group);
    if (static_cast<int>(i) == quiz.correct) manager->_correctAnswer = toggle;
  }
  E::TextButton(*screen, "Validate", {290, bottom + 40, 500, 130}, language,
                text_keys::kQuizValidate, [manager_ref] {
                  if (manager_ref) manager_ref->Validate();
                });

  manager->_panelIntroduction = G::IntroductionPanel(*screen, language, quiz.introduction_key);
  manager->_panelFail = G::FailPanel(*screen, language, quiz.fail_key);
  manager->_panelEnd = G::EndPanel(*screen, assets, quiz.end_key);
}

}  // namespace hv

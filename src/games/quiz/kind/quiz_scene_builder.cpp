#include "games/quiz/kind/quiz_scene_builder.h"

#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/game_scene_elements.h"
#include "authoring/scenes/row_stack.h"
#include "authoring/scenes/scene_elements.h"
#include "authoring/scenes/scrolling_column.h"
#include "games/quiz/kind/quiz_parameters.h"
#include "games/quiz/quizz_manager.h"
#include "localisation/text_translated.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/text_row_fitter.h"
#include "platform/toolkit/toggle.h"
#include "platform/toolkit/toggle_group.h"

namespace hv {

void QuizSceneBuilder::Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                             const QuizParameters& quiz, ContentGame* content) {
  using E = SceneElements;
  using G = GameSceneElements;
  LanguageManager* language = assets.language_manager();
  const BundleTheme& theme = assets.bundle().theme;
  const BundleTheme::Colours& colours = theme.colours;
  const float margin = theme.spacing.margin;
  const float width = E::kWidth - 2 * margin;
  const float answer_height = theme.spacing.button_height;
  const float answer_step = answer_height + theme.spacing.gap;
  SceneObject* screen = G::Screen(scene, game.scene);
  E::LayOutLandscape(*screen->parent());
  // Shows the introduction and clears the answer at each showing.
  auto* manager = screen->AddComponent<QuizzManager>();
  Ref<QuizzManager> manager_ref = manager;
  manager->_contentGame = content;

  const float bottom = E::kContentBarHeight;
  Image* background = E::Picture(*screen, "Background", G::Area(), nullptr, colours.panel);
  Text* question = E::Label(*screen, "Question", {60, E::kScreenTop - 260, E::kWidth - 120, 220},
                            language, quiz.question_key, theme.font_sizes.title, colours.text)
                       ->scene_object()
                       .GetComponent<Text>();
  // Larger text: the question and the answers grow to their lines, push what is below them
  // down, and scroll when they run past the validate button.
  auto* column = screen->AddComponent<ScrollingColumn>();
  column->_top = E::kHeight - E::kScreenTop;
  column->_uprightOnly = true;
  auto fit = [&](SceneObject& object, Text* text, float padding) {
    auto* fitter = object.AddComponent<TextRowFitter>();
    fitter->_text = text;
    fitter->_minHeight = object.GetComponent<RectTransform>()->size().y;
    fitter->_padding = padding;
  };
  fit(question->scene_object(), question, 0);
  column->AddRow(*question->scene_object().GetComponent<RectTransform>(), 40);
  // Sideways, the question on the left and the answers with their button on the right.
  const float top = E::kLandscapeScreenTop - 40;
  const float wide_answers_x = 760;
  const float wide_answers_width = E::kLandscapeContentWidth - wide_answers_x - 40;
  E::Sideways(background->scene_object(), G::LandscapeArea(), E::Across::kStretch);
  E::Sideways(question->scene_object(), {60, 40, wide_answers_x - 120, top - 40});

  const float answers_height = static_cast<float>(quiz.answer_keys.size()) * answer_step;
  const float answers_top = E::kScreenTop - 300;
  // Its top where the first answer's is: the rows are stacked from there, a gap apart.
  SceneObject* answers =
      E::Element(*screen, "Answers",
                 {margin, answers_top - answers_height, width, answers_height - theme.spacing.gap});
  E::Sideways(*answers, {wide_answers_x, top - answers_height, wide_answers_width, answers_height},
              E::Across::kStretch);
  auto* group = answers->AddComponent<ToggleGroup>();
  answers->AddComponent<RowStack>()->_spacing = theme.spacing.gap;
  column->AddRow(*answers->GetComponent<RectTransform>(), 40 + theme.spacing.gap);
  manager->_toggleGroup = group;
  for (std::size_t i = 0; i < quiz.answer_keys.size(); ++i) {
    const float y = answers_height - (static_cast<float>(i) + 1) * answer_step;
    SceneObject* object =
        E::Element(*answers, "Answer " + std::to_string(i + 1), {0, y, width, answer_height});
    auto* row = object->AddComponent<Image>();
    row->SetColor(colours.button);
    E::StyleControl(*row, theme);
    auto* toggle = object->AddComponent<Toggle>();
    // A single choice: round boxes, the empty ones showing where the mark goes.
    Image* check = E::Picture(*object, "Check", {20, (answer_height - 60) / 2, 60, 60}, nullptr,
                              colours.mark, false);
    E::MarkInBox(*check, true, theme);
    toggle->SetGraphic(check);
    fit(*object,
        E::ControlLabel(*object, "Label", {100, 0, width - 120, answer_height}, language,
                        quiz.answer_keys[i], theme)
            ->scene_object()
            .GetComponent<Text>(),
        theme.spacing.gap);
    toggle->SetGroup(group);
    if (static_cast<int>(i) == quiz.correct) manager->_correctAnswer = toggle;
  }
  const Rect validate = G::PanelButtonArea(assets);
  Button* validate_button = E::TextButton(
      *screen, "Validate", {validate.x, bottom + 40, validate.width, validate.height}, language,
      text_keys::kQuizValidate,
      [manager_ref] {
        if (manager_ref) manager_ref->Validate();
      },
      theme);
  E::Sideways(validate_button->scene_object(),
              {wide_answers_x + (wide_answers_width - validate.width) / 2, 40, validate.width,
               validate.height},
              E::Across::kEnd);

  column->SetBottomRow(*validate_button->scene_object().GetComponent<RectTransform>(), 40);
  column->_bottomMargin = bottom + 40;

  manager->_panelIntroduction = G::IntroductionPanel(*screen, assets, quiz.introduction_key);
  manager->_panelFail = G::FailPanel(*screen, assets, quiz.fail_key);
  manager->_panelEnd = G::EndPanel(*screen, assets, quiz.end_key);
}

}  // namespace hv

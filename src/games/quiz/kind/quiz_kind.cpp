#include "games/quiz/kind/quiz_kind.h"

#include "authoring/bundle/bundle_json_object.h"
#include "games/quiz/kind/quiz_scene_builder.h"

namespace hv {

const QuizKind& QuizKind::Instance() {
  static const QuizKind kind;
  return kind;
}

std::shared_ptr<const GameParameters> QuizKind::Read(BundleJsonObject& parameters) const {
  auto quiz = std::make_shared<QuizParameters>();
  quiz->introduction_key = parameters.Key("introduction_key");
  quiz->question_key = parameters.Key("question_key");
  if (const nlohmann::json* answers = parameters.Array("answer_keys")) {
    for (std::size_t i = 0; i < answers->size(); ++i) {
      // Added in the order of the array, since "correct" and the numbered answers of the scene
      // both count on it.
      quiz->answer_keys.push_back(
          parameters.KeyValue((*answers)[i], parameters.PathOf("answer_keys", i)));
    }
    // With one answer there is nothing to choose.
    if (answers->size() < 2) {
      parameters.Problem(parameters.PathOf("answer_keys"),
                         "needs at least two answers, has " + std::to_string(answers->size()));
    }
  }
  // The answers must be read before this, as they set the range of "correct": three answers allow
  // 0 to 2. With none the limit stays 0, because -1 would put it below the minimum.
  const std::int64_t last =
      quiz->answer_keys.empty() ? 0 : static_cast<std::int64_t>(quiz->answer_keys.size()) - 1;
  quiz->correct = parameters.Integer("correct", 0, last);
  quiz->fail_key = parameters.Key("fail_key");
  quiz->end_key = parameters.Key("end_key");
  return quiz;
}

std::vector<GameParameterUse> QuizKind::TextKeysOf(const QuizParameters& quiz) const {
  std::vector<GameParameterUse> keys = {{quiz.introduction_key, "introduction_key"},
                                        {quiz.question_key, "question_key"}};
  for (std::size_t i = 0; i < quiz.answer_keys.size(); ++i) {
    // The name carries the index, so the second answer is listed as "answer_keys[1]".
    keys.push_back({quiz.answer_keys[i], "answer_keys[" + std::to_string(i) + "]"});
  }
  keys.push_back({quiz.fail_key, "fail_key"});
  keys.push_back({quiz.end_key, "end_key"});
  return keys;
}

void QuizKind::Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                     const QuizParameters& quiz, ContentGame* content) const {
  QuizSceneBuilder::Build(scene, assets, game, quiz, content);
}

}  // namespace hv

#include "authoring/game_kinds.h"

#include <array>

namespace hv {

namespace {

GameParameters ReadQuiz(BundleJsonObject& parameters) {
  QuizParameters quiz;
  quiz.introduction_key = parameters.Key("introduction_key");
  quiz.question_key = parameters.Key("question_key");
  if (const nlohmann::json* answers = parameters.Array("answer_keys")) {
    for (std::size_t i = 0; i < answers->size(); ++i) {
      quiz.answer_keys.push_back(
          parameters.KeyValue((*answers)[i], parameters.PathOf("answer_keys", i)));
    }
    if (answers->size() < 2) {
      parameters.Problem(parameters.PathOf("answer_keys"),
                         "needs at least two answers, has " + std::to_string(answers->size()));
    }
  }
  const std::int64_t last =
      quiz.answer_keys.empty() ? 0 : static_cast<std::int64_t>(quiz.answer_keys.size()) - 1;
  quiz.correct = parameters.Integer("correct", 0, last);
  quiz.fail_key = parameters.Key("fail_key");
  quiz.end_key = parameters.Key("end_key");
  return quiz;
}

void QuizKeys(const GameParameters& parameters, std::vector<std::string>& out) {
  const auto* quiz = std::get_if<QuizParameters>(&parameters);
  if (quiz == nullptr) return;
  out.push_back(quiz->introduction_key);
  out.push_back(quiz->question_key);
  out.insert(out.end(), quiz->answer_keys.begin(), quiz->answer_keys.end());
  out.push_back(quiz->fail_key);
  out.push_back(quiz->end_key);
}

void NoPictures(const GameParameters&, std::vector<std::string>&) {}

constexpr std::array kKinds = {
    GameKind{"quiz", ReadQuiz, QuizKeys, NoPictures},
};

}  // namespace

std::span<const GameKind> GameKinds::All() { return kKinds; }

const GameKind* GameKinds::Find(std::string_view name) {
  for (const GameKind& kind : kKinds) {
    if (kind.name == name) return &kind;
  }
  return nullptr;
}

std::string GameKinds::Names() {
  std::string names;
  for (const GameKind& kind : kKinds) {
    if (!names.empty()) names += ", ";
    names += kind.name;
  }
  return names;
}

}  // namespace hv

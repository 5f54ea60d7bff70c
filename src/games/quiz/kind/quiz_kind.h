#pragma once

#include "authoring/bundle/game_kind.h"
#include "games/quiz/kind/quiz_parameters.h"

namespace hv {

// "quiz": a question, two answers or more, the index of the right one, and the texts of the
// introduction, fail and end panels.
class QuizKind final : public TypedGameKind<QuizParameters> {
 public:
  static const QuizKind& Instance();

  std::string_view Name() const override { return "quiz"; }
  std::shared_ptr<const GameParameters> Read(BundleJsonObject& parameters) const override;

 protected:
  std::vector<GameParameterUse> TextKeysOf(const QuizParameters& quiz) const override;
  void Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
             const QuizParameters& quiz, ContentGame* content) const override;
};

}  // namespace hv

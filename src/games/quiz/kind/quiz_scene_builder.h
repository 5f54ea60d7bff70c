#pragma once

namespace hv {

class ContentGame;
class Scene;
class VisitAssets;
struct BundleGame;
struct QuizParameters;

// The scene of a quiz game: the question, one toggle per answer ("<scene>/Screen/Answers/
// Answer N"), "Validate", and the panels over them: "Introduction" (closed by "Start"), "Fail"
// (closed by "Retry") and "End", which holds the games panel ("End/Map", "End/Final").
class QuizSceneBuilder {
 public:
  static void Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                    const QuizParameters& quiz, ContentGame* content);
};

}  // namespace hv

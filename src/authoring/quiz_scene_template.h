#pragma once

namespace hv {

class ContentGame;
class Scene;
class VisitAssets;
struct BundleGame;

// The scene of a quiz game: the question, one toggle per answer ("<scene>/Screen/Answers/
// Answer N"), "Validate", and the panels over them: "Introduction" (closed by "Start"), "Fail"
// (closed by "Retry") and "End", which holds the games panel ("End/Map", "End/Final").
class QuizSceneTemplate {
 public:
  static void Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                    ContentGame* content);
};

}  // namespace hv

#pragma once

namespace hv {

class ContentGame;
class Scene;
class VisitAssets;
struct BundleGame;
struct WordSearchParameters;

// The scene of a word search: the "Grid" of tiles ("Grid/Letter R-C", row R and column C from
// 1, from the top left), the found words above it ("Words/Word N", shown once found), a
// "Restart" button, the time left ("Time") with a time limit, and the panels: "Introduction"
// (its "Start" starts the game and the count), "Fail" when the time is up (its "Retry" starts
// again) and "End".
class WordSearchSceneBuilder {
 public:
  static void Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                    const WordSearchParameters& search, ContentGame* content);
};

}  // namespace hv

#pragma once

namespace hv {

class ContentGame;
class Scene;
class VisitAssets;
struct BundleGame;
struct PuzzleParameters;

// The scene of a puzzle: the "Board" of slots ("Board/Slot N", row by row from the top left)
// over the pile of pieces ("Pieces/Piece N", piece N belongs in slot N), the "Previous",
// "Validate" and "Next" buttons, and the panels: "Introduction" (its "Start" shuffles the
// pieces), "Fail" (its "Retry" sends the misplaced pieces back) and "End".
class PuzzleSceneBuilder {
 public:
  static void Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                    const PuzzleParameters& puzzle, ContentGame* content);
};

}  // namespace hv

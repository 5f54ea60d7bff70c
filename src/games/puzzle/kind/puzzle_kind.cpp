#include "games/puzzle/kind/puzzle_kind.h"

#include "authoring/bundle/bundle_json_object.h"
#include "games/puzzle/kind/puzzle_scene_builder.h"

namespace hv {

const PuzzleKind& PuzzleKind::Instance() {
  static const PuzzleKind kind;
  return kind;
}

std::shared_ptr<const GameParameters> PuzzleKind::Read(BundleJsonObject& parameters) const {
  auto puzzle = std::make_shared<PuzzleParameters>();
  puzzle->introduction_key = parameters.Key("introduction_key");
  puzzle->fail_key = parameters.Key("fail_key");
  puzzle->end_key = parameters.Key("end_key");
  const std::size_t before = parameters.problems().size();
  puzzle->rows = parameters.Integer("rows", 1, kMaxSide);
  puzzle->columns = parameters.Integer("columns", 1, kMaxSide);
  // A refused side reads as 1: counting pieces from it would add a second, misleading problem.
  const bool sides_ok = parameters.problems().size() == before;
  puzzle->movable = parameters.BoolOr("movable", true);

  const bool cut = parameters.Has("picture");
  const bool listed = parameters.Has("pieces");
  if (cut == listed) {
    parameters.Problem(parameters.path(),
                       cut ? "has both \"picture\" and \"pieces\": give one of them"
                           : "needs \"picture\" (cut into rows x columns pieces) or \"pieces\"");
  }
  if (cut) puzzle->picture = parameters.Picture("picture");
  if (listed && !cut) {
    if (const nlohmann::json* pieces = parameters.Array("pieces")) {
      for (std::size_t i = 0; i < pieces->size(); ++i) {
        BundleJsonObject piece(&(*pieces)[i], parameters.PathOf("pieces", i), parameters.file(),
                               parameters.problems());
        puzzle->pieces.push_back(piece.Picture("picture"));
        piece.ReportUnknownMembers();
      }
      if (sides_ok && pieces->size() != static_cast<std::size_t>(puzzle->PieceCount())) {
        parameters.Problem(parameters.PathOf("pieces"), "has " + std::to_string(pieces->size()) +
                                                            " pieces, but rows x columns is " +
                                                            std::to_string(puzzle->PieceCount()));
      }
    }
  }
  // A single piece is placed before the game begins.
  if (sides_ok && puzzle->PieceCount() < 2) {
    parameters.Problem(parameters.path(),
                       "has " + std::to_string(puzzle->PieceCount()) +
                           " piece: a puzzle needs at least two (rows x columns)");
  }
  return puzzle;
}

std::vector<GameParameterUse> PuzzleKind::TextKeysOf(const PuzzleParameters& puzzle) const {
  return {{puzzle.introduction_key, "introduction_key"},
          {puzzle.fail_key, "fail_key"},
          {puzzle.end_key, "end_key"}};
}

std::vector<GameParameterUse> PuzzleKind::PicturesOf(const PuzzleParameters& puzzle) const {
  std::vector<GameParameterUse> pictures;
  if (!puzzle.picture.empty()) pictures.push_back({puzzle.picture, "picture"});
  for (std::size_t i = 0; i < puzzle.pieces.size(); ++i) {
    // Empty paths are left out, but the name still uses i, so it points at the entry's own place
    // in the list.
    if (!puzzle.pieces[i].empty())
      pictures.push_back({puzzle.pieces[i], "pieces[" + std::to_string(i) + "].picture"});
  }
  return pictures;
}

void PuzzleKind::Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                       const PuzzleParameters& puzzle, ContentGame* content) const {
  PuzzleSceneBuilder::Build(scene, assets, game, puzzle, content);
}

}  // namespace hv

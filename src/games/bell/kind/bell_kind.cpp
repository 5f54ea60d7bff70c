#include "games/bell/kind/bell_kind.h"

#include "authoring/bundle/bundle_files.h"
#include "authoring/bundle/bundle_json_object.h"
#include "games/bell/kind/bell_scene_builder.h"

namespace hv {

const BellKind& BellKind::Instance() {
  static const BellKind kind;
  return kind;
}

std::shared_ptr<const GameParameters> BellKind::Read(BundleJsonObject& parameters) const {
  auto bell = std::make_shared<BellParameters>();
  bell->introduction_key = parameters.Key("introduction_key");
  bell->end_key = parameters.Key("end_key");
  bell->swipe_key = parameters.Key("swipe_key");
  bell->restart_key = parameters.Key("restart_key");
  bell->sound = parameters.String("sound");
  // An empty sound skips this check, so the path message is for a name that was given.
  if (!bell->sound.empty() && !BundleFiles::IsSafePath(bell->sound)) {
    parameters.Problem(
        parameters.PathOf("sound"),
        "\"" + bell->sound +
            "\" is not a path inside the bundle (relative, \"/\" between folders, no \"..\")");
  }
  // Without force a swipe cannot swing the bell, and a phone without a gyroscope has nothing
  // else.
  bell->force_per_pixel = parameters.Number("force_per_pixel", 1e-6, 10);
  if (const nlohmann::json* notes = parameters.Array("notes")) {
    for (std::size_t i = 0; i < notes->size(); ++i) {
      // Entries are appended in array order, so an index in notes is also the index in the JSON,
      // as PicturesOf needs for its paths.
      bell->notes.push_back(parameters.PictureValue((*notes)[i], parameters.PathOf("notes", i)));
    }
    // Too few notes is a problem, extra ones are accepted: 3 are reported, 4 or 6 pass.
    if (notes->size() < kRingsToWin) {
      parameters.Problem(parameters.PathOf("notes"),
                         "needs a note for each of the " + std::to_string(kRingsToWin) +
                             " rings, has " + std::to_string(notes->size()));
    }
  }
  bell->note_colour = parameters.Colour("note_colour");
  bell->rung_colour = parameters.Colour("rung_colour");
  return bell;
}

std::vector<GameParameterUse> BellKind::TextKeysOf(const BellParameters& bell) const {
  return {{bell.introduction_key, "introduction_key"},
          {bell.end_key, "end_key"},
          {bell.swipe_key, "swipe_key"},
          {bell.restart_key, "restart_key"}};
}

std::vector<GameParameterUse> BellKind::PicturesOf(const BellParameters& bell) const {
  std::vector<GameParameterUse> pictures;
  for (std::size_t i = 0; i < bell.notes.size(); ++i) {
    pictures.push_back({bell.notes[i], "notes[" + std::to_string(i) + "]"});
  }
  return pictures;
}

std::vector<GameParameterUse> BellKind::SoundsOf(const BellParameters& bell) const {
  return {{bell.sound, "sound"}};
}

void BellKind::Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                     const BellParameters& bell, ContentGame* content) const {
  BellSceneBuilder::Build(scene, assets, game, bell, content);
}

}  // namespace hv

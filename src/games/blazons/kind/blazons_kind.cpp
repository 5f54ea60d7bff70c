#include "games/blazons/kind/blazons_kind.h"

#include "authoring/bundle/bundle_json_object.h"
#include "games/blazons/kind/blazons_scene_builder.h"

namespace hv {

const BlazonsKind& BlazonsKind::Instance() {
  static const BlazonsKind kind;
  return kind;
}

std::shared_ptr<const GameParameters> BlazonsKind::Read(BundleJsonObject& parameters) const {
  auto game = std::make_shared<BlazonsParameters>();
  game->introduction_key = parameters.Key("introduction_key");
  game->end_key = parameters.Key("end_key");
  game->validate_key = parameters.Key("validate_key");
  std::vector<BundleJsonObject> entries;
  if (const nlohmann::json* blazons = parameters.Array("blazons")) {
    for (std::size_t i = 0; i < blazons->size(); ++i) {
      entries.emplace_back(&(*blazons)[i], parameters.PathOf("blazons", i), parameters.file(),
                           parameters.problems());
    }
    if (blazons->size() < kMinBlazons || blazons->size() > kMaxBlazons) {
      parameters.Problem(parameters.PathOf("blazons"), "needs " + std::to_string(kMinBlazons) +
                                                           " to " + std::to_string(kMaxBlazons) +
                                                           " blazons, has " +
                                                           std::to_string(blazons->size()));
    }
  }
  const std::int64_t last = entries.empty() ? 0 : static_cast<std::int64_t>(entries.size()) - 1;
  const std::size_t before = parameters.problems().size();
  game->correct = parameters.Integer("correct", 0, last);
  // Without a right one known, no blazon is held to need its text: one fault, one problem.
  const bool correct_known = parameters.problems().size() == before;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    BundleJsonObject& entry = entries[i];
    BlazonsParameters::Blazon blazon;
    // A broken entry keeps its place, so that "correct" still counts right.
    if (!entry.present()) {
      game->blazons.push_back(std::move(blazon));
      continue;
    }
    blazon.picture = entry.Picture("picture");
    // The right blazon is never explained as wrong; every other one must be.
    if ((correct_known && static_cast<int>(i) != game->correct) || entry.Has("fail_key")) {
      blazon.fail_key = entry.Key("fail_key");
    }
    // What a screen reader reads for it: optional, a number stands in.
    if (entry.Has("name_key")) blazon.name_key = entry.Key("name_key");
    entry.ReportUnknownMembers();
    game->blazons.push_back(std::move(blazon));
  }
  game->disabled_colour = parameters.Colour("disabled_colour");
  game->disabled_metallic = static_cast<float>(parameters.Number("disabled_metallic", 0, 1));
  return game;
}

std::vector<GameParameterUse> BlazonsKind::TextKeysOf(const BlazonsParameters& game) const {
  std::vector<GameParameterUse> keys = {{game.introduction_key, "introduction_key"},
                                        {game.end_key, "end_key"},
                                        {game.validate_key, "validate_key"}};
  for (std::size_t i = 0; i < game.blazons.size(); ++i) {
    if (!game.blazons[i].name_key.empty()) {
      keys.push_back({game.blazons[i].name_key, "blazons[" + std::to_string(i) + "].name_key"});
    }
    if (game.blazons[i].fail_key.empty()) continue;
    keys.push_back({game.blazons[i].fail_key, "blazons[" + std::to_string(i) + "].fail_key"});
  }
  return keys;
}

std::vector<GameParameterUse> BlazonsKind::PicturesOf(const BlazonsParameters& game) const {
  std::vector<GameParameterUse> pictures;
  for (std::size_t i = 0; i < game.blazons.size(); ++i) {
    pictures.push_back({game.blazons[i].picture, "blazons[" + std::to_string(i) + "].picture"});
  }
  return pictures;
}

void BlazonsKind::Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                        const BlazonsParameters& blazons, ContentGame* content) const {
  BlazonsSceneBuilder::Build(scene, assets, game, blazons, content);
}

}  // namespace hv

#include "games/selfie/kind/selfie_kind.h"

#include "authoring/bundle/bundle_files.h"
#include "authoring/bundle/bundle_json_object.h"
#include "games/selfie/kind/selfie_scene_builder.h"

namespace hv {
const SelfieKind& SelfieKind::Instance() {
  static const SelfieKind kind;
  return kind;
}

std::shared_ptr<const GameParameters> SelfieKind::Read(BundleJsonObject& parameters) const {
  auto selfie = std::make_shared<SelfieParameters>();
  selfie->introduction_key = parameters.Key("introduction_key");
  selfie->end_key = parameters.Key("end_key");
  selfie->switch_key = parameters.Key("switch_key");
  selfie->shutter_key = parameters.Key("shutter_key");
  selfie->share_key = parameters.Key("share_key");
  selfie->save_key = parameters.Key("save_key");
  selfie->close_key = parameters.Key("close_key");
  selfie->saved_key = parameters.Key("saved_key");
  if (const nlohmann::json* overlays = parameters.Array("overlays")) {
    for (std::size_t i = 0; i < overlays->size(); ++i) {
      const nlohmann::json& value = (*overlays)[i];
      const std::string path = parameters.PathOf("overlays", i);
      if (!value.is_string()) {
        parameters.Problem(
            path, "must be a picture path (a string), not " + BundleJsonObject::TypeName(value));
        continue;
      }
      std::string picture = value.get<std::string>();
      if (!BundleFiles::IsSafePath(picture)) {
        parameters.Problem(path, "\"" + picture +
                                     "\" is not a path inside the bundle (relative, \"/\" between "
                                     "folders, no \"..\")");
        continue;
      }
      selfie->overlays.push_back(std::move(picture));
    }
    // Without an overlay there is nothing to choose; beyond the maximum the buttons do not fit.
    if (overlays->empty() || overlays->size() > kMaxOverlays) {
      parameters.Problem(parameters.PathOf("overlays"),
                         "needs 1 to " + std::to_string(kMaxOverlays) + " overlay pictures, has " +
                             std::to_string(overlays->size()));
    }
  }
  return selfie;
}

std::vector<GameParameterUse> SelfieKind::TextKeysOf(const SelfieParameters& selfie) const {
  return {{selfie.introduction_key, "introduction_key"},
          {selfie.end_key, "end_key"},
          {selfie.switch_key, "switch_key"},
          {selfie.shutter_key, "shutter_key"},
          {selfie.share_key, "share_key"},
          {selfie.save_key, "save_key"},
          {selfie.close_key, "close_key"},
          {selfie.saved_key, "saved_key"}};
}

std::vector<GameParameterUse> SelfieKind::PicturesOf(const SelfieParameters& selfie) const {
  std::vector<GameParameterUse> pictures;
  for (std::size_t i = 0; i < selfie.overlays.size(); ++i) {
    // Named by position, so the first picture is listed as "overlays[0]".
    pictures.push_back({selfie.overlays[i], "overlays[" + std::to_string(i) + "]"});
  }
  return pictures;
}

std::vector<GameParameterUse> SelfieKind::TransparentPicturesOf(
    const SelfieParameters& selfie) const {
  return PicturesOf(selfie);
}

void SelfieKind::Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                       const SelfieParameters& selfie, ContentGame* content) const {
  SelfieSceneBuilder::Build(scene, assets, game, selfie, content);
}

}  // namespace hv

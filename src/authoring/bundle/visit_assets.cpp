#include "authoring/bundle/visit_assets.h"

#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/picture_decoder.h"
#include "platform/audio/audio_clip_decoder.h"
#include "platform/scene/engine.h"
#include "platform/system/log.h"

namespace hv {

void VisitAssets::LoadPicture(const BundleFiles& files, const std::string& path) {
  if (path.empty() || textures_.contains(path)) return;
  std::optional<std::string> bytes = files.Read(path);
  if (!bytes) {
    Log::Error(files.Description() + ": " + path + ": the picture cannot be read");
    textures_[path] = nullptr;
    return;
  }
  std::string error;
  std::optional<PictureSize> size = PictureDecoder::ReadSize(*bytes, error);
  if (size && !PictureDecoder::FitsTexture(*size))
    error = "the picture " + PictureDecoder::TooLarge(*size);
  if (!size || !error.empty()) {
    Log::Error(files.Description() + ": " + path + ": cannot be decoded as a picture: " + error);
    textures_[path] = nullptr;
    return;
  }
  // Only the size is needed to lay the screens out: the pixels are decoded when a screen is
  // first drawn, and let go once uploaded, so that a run holds none of its pictures decoded.
  auto texture = std::make_unique<Texture>(
      path, size->width, size->height, [&files, path]() -> std::vector<std::uint8_t> {
        std::optional<std::string> bytes = files.Read(path);
        if (!bytes) {
          Log::Error(files.Description() + ": " + path + ": the picture cannot be read");
          return {};
        }
        std::string error;
        std::optional<DecodedPicture> picture = PictureDecoder::Decode(*bytes, error);
        if (!picture) {
          Log::Error(files.Description() + ": " + path +
                     ": cannot be decoded as a picture: " + error);
          return {};
        }
        return std::move(picture->rgba);
      });
  sprites_[path] = std::make_unique<Sprite>(path, texture.get());
  textures_[path] = std::move(texture);
}

void VisitAssets::LoadSound(const BundleFiles& files, const std::string& path) {
  if (path.empty() || sounds_.contains(path)) return;
  // Read and decoded at its first play: the demo alone has seventy commentaries, and a browser
  // fetches them while the visit has already started. One not there yet is asked for again.
  sounds_[path] = std::make_unique<AudioClip>(
      path, [&files, path, missed = false]() mutable -> AudioClip::ReadResult {
        std::optional<std::string> bytes = files.Read(path);
        if (!bytes) {
          if (!missed) Log::Warning(files.Description() + ": " + path + ": the sound is not there");
          missed = true;
          return {std::nullopt, true};
        }
        std::string error;
        std::optional<DecodedSound> sound = AudioClipDecoder::DecodeSamples(*bytes, error);
        if (!sound) Log::Error(files.Description() + ": " + path + ": " + error);
        return {std::move(sound)};
      });
}

AudioClip* VisitAssets::sound(std::string_view path) const {
  auto it = sounds_.find(path);
  return it == sounds_.end() ? nullptr : it->second.get();
}

Sprite* VisitAssets::sprite(std::string_view path) const {
  auto it = sprites_.find(path);
  return it == sprites_.end() ? nullptr : it->second.get();
}

Texture* VisitAssets::texture(std::string_view path) const {
  auto it = textures_.find(path);
  return it == textures_.end() ? nullptr : it->second.get();
}

std::unique_ptr<VisitAssets> VisitAssets::Make(const VisitBundle& bundle, const BundleFiles& files,
                                               Engine& engine) {
  std::unique_ptr<VisitAssets> out(new VisitAssets(bundle));
  const VisitBundle& b = out->bundle_;

  for (const std::string* path : {&b.splash.picture, &b.map.picture, &b.map.progress_mark,
                                  &b.default_blazon, &b.final_scene.picture}) {
    out->LoadPicture(files, *path);
  }
  for (const BundleChecker::Use& picture : BundleChecker::Pictures(b)) {
    out->LoadPicture(files, picture.value);
  }
  for (const BundleChecker::Use& sound : BundleChecker::Sounds(b)) {
    out->LoadSound(files, sound.value);
  }
  out->panorama_material_ = std::make_unique<Material>("Panorama");
  // A photograph all around the viewer: shown as it is, not lit.
  out->panorama_material_->SetLit(false);

  AssetStore& assets = engine.assets();
  // Created first so that it is activated, and the language loaded, before anything else.
  LanguageManager* language = assets.Create<LanguageManager>("Languages");
  language->_localDirectory = b.languages.directory;
  language->_serverUrl = b.server.address;
  for (std::size_t l = kVisitLanguageNames.size(); l < b.languages.versions.size(); ++l) {
    language->_extraLanguages.push_back(b.languages.versions[l].name);
  }
  language->_language =
      language->LanguageNamed(b.languages.initial).value_or(LanguageManager::Languages::french);
  out->language_ = language;

  InterestPoint* slot = assets.Create<InterestPoint>("Current");
  // Switching interest points from the list then leaves the old one as the map would.
  slot->_currentInterestPoint = slot;
  slot->_sceneName = kInterestPointScene;
  out->slot_ = slot;

  for (const BundleInterestPoint& p : b.interest_points) {
    const std::string n = std::to_string(p.number);
    ContentIntroduction* intro = nullptr;
    if (p.introduction) {
      intro = assets.Create<ContentIntroduction>("Intro " + n);
      intro->_name = intro->name();
      intro->_sceneName = kIntroductionScene;
      intro->_descriptionKey = p.introduction->description_key;
      intro->_characterImage = out->sprite(p.introduction->character);
      intro->_backgroundImage = out->sprite(p.introduction->background);
      // The bundle counts from the picture's top, the screen from its bottom.
      intro->_backgroundFocus = {p.introduction->background_focus.x,
                                 1 - p.introduction->background_focus.y};
    }
    ContentDocument* document = nullptr;
    if (p.document) {
      document = assets.Create<ContentDocument>("Document " + n);
      document->_name = document->name();
      document->_sceneName = kDocumentScene;
      document->_descriptionKey = p.document->description_key;
      document->_mainImage = out->sprite(p.document->picture);
    }
    Content360* view = nullptr;
    if (p.panorama) {
      view = assets.Create<Content360>("View " + n);
      view->_name = view->name();
      view->_sceneName = kViewScene;
      view->_image360 = out->texture(p.panorama->picture);
    }
    ContentGame* game = nullptr;
    if (p.game) {
      game = assets.Create<ContentGame>("Game " + n);
      game->_name = game->name();
      game->_sceneName = p.game->scene;
    }

    auto* point = assets.Create<InterestPoint>("Point " + n);
    point->_id = p.number;
    point->_nameKey = p.name_key;
    point->_blasonImage = out->sprite(p.blazon);
    point->_contentIntroduction = intro;
    point->_contentDocument = document;
    point->_content360 = view;
    point->_contentGame = game;
    point->_currentInterestPoint = slot;
    point->_sceneName = kInterestPointScene;
    out->points_.push_back(point);
  }

  ScriptableList* list = assets.Create<ScriptableList>("Interest points");
  for (InterestPoint* point : out->points_) list->_list.push_back(point);
  out->list_ = list;

  assets.ActivateAll();
  return out;
}

}  // namespace hv

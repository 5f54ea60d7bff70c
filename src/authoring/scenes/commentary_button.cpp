#include "authoring/scenes/commentary_button.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/scene_elements.h"
#include "content/interest_point.h"
#include "localisation/text_translated.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/toolkit/accessible_label.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/text.h"
#include "ui/sprite_changer.h"
#include "viewers/content_commentary.h"
#include "viewers/simple_audio_player.h"

namespace hv {
namespace {

constexpr int kIconSide = 64;

// A white shape on a clear ground, tinted by its image: `inside(x, y)` for pixel centres in
// 0..1 from the top-left corner.
template <typename Inside>
std::vector<std::uint8_t> Icon(Inside inside) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kIconSide * kIconSide) * 4, 0);
  for (int y = 0; y < kIconSide; ++y) {
    for (int x = 0; x < kIconSide; ++x) {
      if (!inside((x + 0.5f) / kIconSide, (y + 0.5f) / kIconSide)) continue;
      std::uint8_t* pixel = &rgba[static_cast<std::size_t>(y * kIconSide + x) * 4];
      pixel[0] = pixel[1] = pixel[2] = pixel[3] = 255;
    }
  }
  return rgba;
}

// The two pictures of every commentary button: 0 while playing (pause bars, what a press
// does then), 1 paused or stopped (a play triangle). Made once and kept for the run.
Sprite* PlayingPicture() {
  static Texture* const texture =
      new Texture("Commentary playing", kIconSide, kIconSide, Icon([](float x, float y) {
                    const bool rows = y > 0.2f && y < 0.8f;
                    return rows && ((x > 0.22f && x < 0.42f) || (x > 0.58f && x < 0.78f));
                  }));
  static Sprite* const sprite = new Sprite("Commentary playing", texture);
  return sprite;
}
Sprite* PausedPicture() {
  static Texture* const texture =
      new Texture("Commentary paused", kIconSide, kIconSide, Icon([](float x, float y) {
                    // A triangle pointing right, its tip at the middle of the right side.
                    return x > 0.25f && x < 0.8f && std::fabs(y - 0.5f) < 0.3f * (0.8f - x) / 0.55f;
                  }));
  static Sprite* const sprite = new Sprite("Commentary paused", texture);
  return sprite;
}

const std::optional<BundleCommentary>* CommentaryOf(const BundleInterestPoint& point,
                                                    Content::Type type) {
  switch (type) {
    case Content::Type::Introduction:
      return point.introduction ? &point.introduction->commentary : nullptr;
    case Content::Type::Document:
      return point.document ? &point.document->commentary : nullptr;
    case Content::Type::View:
      return point.panorama ? &point.panorama->commentary : nullptr;
    case Content::Type::Game:
      break;
  }
  return nullptr;
}

const Content* ContentOf(const InterestPoint& point, Content::Type type) {
  switch (type) {
    case Content::Type::Introduction:
      return point._contentIntroduction.get();
    case Content::Type::Document:
      return point._contentDocument.get();
    case Content::Type::View:
      return point._content360.get();
    case Content::Type::Game:
      return point._contentGame.get();
  }
  return nullptr;
}

}  // namespace

ContentCommentary* CommentaryButton::Add(SceneObject& screen, Rect area, const VisitAssets& assets,
                                         Content::Type type, SceneObject* transcript) {
  using E = SceneElements;
  const BundleTheme& theme = assets.bundle().theme;
  SceneObject& object = *E::Element(screen, "Commentary", area);
  auto* image = object.AddComponent<Image>();
  image->SetColor(theme.colours.button);
  E::StyleControl(*image, theme);
  auto* button = object.AddComponent<Button>();
  auto* source = object.AddComponent<AudioSource>();
  // The icon on the left, the label beside it.
  const float side = std::min(area.height - 20, 64.0f);
  Image* icon = E::Picture(object, "Icon", {10, (area.height - side) / 2, side, side},
                           PausedPicture(), theme.colours.text, false);
  auto* pictures = icon->scene_object().AddComponent<SpriteChanger>();
  pictures->_sprites = {PlayingPicture(), PausedPicture()};
  // One word beside the icon: larger text shrinks back towards the designed size rather than
  // breaking it.
  E::ControlLabel(object, "Label", {side + 20, 0, area.width - side - 30, area.height},
                  assets.language_manager(), text_keys::kCommentaryListen, theme)
      ->scene_object()
      .GetComponent<Text>()
      ->SetBestFit(theme.font_sizes.button);
  if (transcript) object.AddComponent<AccessibleLabel>()->SetDescribedBy(transcript);
  auto* player = object.AddComponent<SimpleAudioPlayer>();
  // Set here rather than found at creation: the picture switcher is the icon's, and the
  // commentary hands the source its clip before the button is first shown.
  player->_audioSource = source;
  player->_audioButtonSprite = pictures;
  Ref<SimpleAudioPlayer> player_ref = player;
  button->AddListener([player_ref] {
    if (player_ref) player_ref->TogglePlayPause();
  });

  auto* commentary = screen.AddComponent<ContentCommentary>();
  commentary->_interestPoint = assets.current_interest_point();
  commentary->_contentType = type;
  commentary->_player = player;
  commentary->_languageManager = assets.language_manager();
  const std::vector<InterestPoint*>& points = assets.interest_points();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::optional<BundleCommentary>* authored =
        CommentaryOf(assets.bundle().interest_points[i], type);
    if (!authored || !*authored) continue;
    const BundleCommentary& clips = **authored;
    // In the order of the bundle's languages, which is the order of their values.
    const std::vector<LanguageManager::Languages> languages =
        assets.language_manager()->FileLanguages();
    std::vector<std::pair<LanguageManager::Languages, AudioClip*>> by_language;
    for (std::size_t l = 0; l < languages.size() && l < clips.sounds.size(); ++l) {
      by_language.push_back({languages[l], assets.sound(clips.sounds[l])});
    }
    commentary->SetClips(ContentOf(*points[i], type), by_language);
  }
  return commentary;
}

}  // namespace hv

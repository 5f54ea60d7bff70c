#include "authoring/commentary_button.h"

#include "authoring/app_text_keys.h"
#include "authoring/scene_elements.h"
#include "authoring/visit_assets.h"
#include "content/interest_point.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "ui/sprite_changer.h"
#include "viewers/content_commentary.h"
#include "viewers/simple_audio_player.h"

namespace hv {
namespace {

// The two pictures of every commentary button: 0 while playing, 1 paused or stopped. Plain
// tints until the app draws icons; the label says what the button does.
Sprite* PlayingPicture() {
  static Sprite* const sprite = new Sprite("Commentary playing", nullptr, 200, 110);
  return sprite;
}
Sprite* PausedPicture() {
  static Sprite* const sprite = new Sprite("Commentary paused", nullptr, 200, 110);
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

ContentCommentary* CommentaryButton::Add(SceneObject& screen, Rect area,
                                         const VisitAssets& assets, Content::Type type) {
  using E = SceneElements;
  Button* button = E::TextButton(screen, "Commentary", area, assets.language_manager(),
                                 text_keys::kCommentaryListen, {}, assets.bundle().theme);
  SceneObject& object = button->scene_object();
  // Idle, the button shows its paused picture.
  object.GetComponent<Image>()->SetSprite(PausedPicture());
  auto* source = object.AddComponent<AudioSource>();
  auto* pictures = object.AddComponent<SpriteChanger>();
  pictures->_sprites = {PlayingPicture(), PausedPicture()};
  auto* player = object.AddComponent<SimpleAudioPlayer>();
  // Set here rather than found at creation: the commentary hands the source its clip before
  // the button is first shown.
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
    // In the order of the language names: French, then English.
    commentary->SetClips(ContentOf(*points[i], type), assets.sound(clips.sounds[0]),
                         assets.sound(clips.sounds[1]));
  }
  return commentary;
}

}  // namespace hv

#pragma once

#include <map>
#include <span>
#include <utility>

#include "content/content.h"
#include "localisation/language_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "viewers/simple_audio_player.h"

namespace hv {

class InterestPoint;

// The audio commentary of a content screen. At each showing it finds the current interest
// point's content of its type and gives the player's source that content's clip in the
// language shown, or hides the player where the content has none. A language change while
// the screen is shown switches to the new language's clip: a commentary that was playing plays
// on in the new language from its start, a paused one waits in the new language. Leaving the
// screen stops the sound (its source stops when hidden) and shows the button paused, so the
// next showing starts afresh.
class ContentCommentary : public Component {
  HV_KIND(ContentCommentary)

 public:
  Ref<InterestPoint> _interestPoint;
  Content::Type _contentType = Content::Type::Introduction;
  Ref<SimpleAudioPlayer> _player;
  Ref<LanguageManager> _languageManager;

  // The clips of one content, one per language; a content without a commentary has none.
  void SetClips(const Content* content, AudioClip* french, AudioClip* english);
  void SetClips(const Content* content,
                std::span<const std::pair<LanguageManager::Languages, AudioClip*>> clips);
  // The content of the current interest point this screen shows, or nullptr.
  const Content* CurrentContent() const;
  // The clip for `content` in `language`, or nullptr.
  AudioClip* ClipFor(const Content* content, LanguageManager::Languages language) const;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnLanguageUpdate(LanguageManager::Languages language);
  void ShowClip(LanguageManager::Languages language);

  std::map<const Content*, std::map<LanguageManager::Languages, Ref<AudioClip>>> clips_;
};

}  // namespace hv

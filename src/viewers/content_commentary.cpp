#include "viewers/content_commentary.h"

#include "content/interest_point.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"

namespace hv {

void ContentCommentary::SetClips(const Content* content, AudioClip* french, AudioClip* english) {
  const std::pair<LanguageManager::Languages, AudioClip*> clips[] = {
      {LanguageManager::Languages::french, french}, {LanguageManager::Languages::english, english}};
  SetClips(content, clips);
}

void ContentCommentary::SetClips(
    const Content* content,
    std::span<const std::pair<LanguageManager::Languages, AudioClip*>> clips) {
  if (!content) return;
  auto& by_language = clips_[content];
  by_language.clear();
  for (const auto& [language, clip] : clips) by_language[language] = clip;
}

const Content* ContentCommentary::CurrentContent() const {
  if (!_interestPoint) return nullptr;
  switch (_contentType) {
    case Content::Type::Introduction:
      return _interestPoint->_contentIntroduction.get();
    case Content::Type::Document:
      return _interestPoint->_contentDocument.get();
    case Content::Type::View:
      return _interestPoint->_content360.get();
    case Content::Type::Game:
      return _interestPoint->_contentGame.get();
  }
  return nullptr;
}

AudioClip* ContentCommentary::ClipFor(const Content* content,
                                      LanguageManager::Languages language) const {
  auto it = clips_.find(content);
  if (it == clips_.end()) return nullptr;
  auto clip = it->second.find(language);
  return clip == it->second.end() ? nullptr : clip->second.get();
}

void ContentCommentary::OnActivate() {
  LanguageManager::OnLanguageUpdate.Subscribe(this, &ContentCommentary::OnLanguageUpdate);
  if (_player) _player->Stop();
  // Without a language manager the language is `none`, which has no clip, so the player is hidden.
  ShowClip(_languageManager ? _languageManager->_language : LanguageManager::Languages::none);
}

void ContentCommentary::OnDeactivate() {
  LanguageManager::OnLanguageUpdate.Unsubscribe(this, &ContentCommentary::OnLanguageUpdate);
  if (_player) _player->Stop();
}

void ContentCommentary::OnLanguageUpdate(LanguageManager::Languages language) {
  AudioSource* source = _player ? _player->_audioSource.get() : nullptr;
  if (!source) return;
  // Both values are read before ShowClip, which may swap the clip and stop the player. If French
  // is playing and English is chosen, the clip differs from `before` and playback starts again;
  // with no English clip the source holds null and stays silent.
  const AudioClip* before = source->clip();
  const bool was_playing = source->is_playing();
  ShowClip(language);
  // The same language read again (a newer file downloaded) leaves the commentary playing on.
  if (was_playing && source->clip() && source->clip() != before) _player->Play();
}

void ContentCommentary::ShowClip(LanguageManager::Languages language) {
  if (!_player) return;
  AudioClip* clip = ClipFor(CurrentContent(), language);
  if (AudioSource* source = _player->_audioSource.get()) {
    // A new clip stops the old one; the button shows it.
    if (source->clip() != clip) {
      source->SetClip(clip);
      _player->Stop();
    }
  }
  _player->scene_object().SetActive(clip != nullptr);
}

}  // namespace hv

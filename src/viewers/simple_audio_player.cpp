/*
 * Drives one audio source and keeps the button's picture in step with it. Play starts a task that
 * watches for the clip's end; Pause and Stop end that task and show the paused picture themselves.
 */
#include "viewers/simple_audio_player.h"

#include "platform/core/scene_object.h"
#include "platform/system/log.h"

namespace hv {

void SimpleAudioPlayer::OnCreate() {
  if (!_audioSource) _audioSource = scene_object().GetComponent<AudioSource>();
  if (!_audioButtonSprite) _audioButtonSprite = scene_object().GetComponent<SpriteChanger>();
}

void SimpleAudioPlayer::OnActivate() {
  // Before the first Play there is no watch to renew, so the picture is left alone.
  if (_checkEndTask.valid() && !_checkEndTask.Running()) _checkEndTask = StartTask(CheckEndTask());
}

void SimpleAudioPlayer::TogglePlayPause() {
  // Without a source this falls to Play, which logs the warning.
  if (_audioSource && _audioSource->is_playing()) {
    Pause();
  } else {
    Play();
  }
}

void SimpleAudioPlayer::Play() {
  if (!_audioSource) {
    Log::Warning("SimpleAudioPlayer: no audio source on " + scene_object().name());
    return;
  }
  _audioSource->Play();
  ShowPicture(kPlayingPicture);
  _checkEndTask = StartTask(CheckEndTask());
}

void SimpleAudioPlayer::Pause() {
  if (_audioSource) _audioSource->Pause();
  ShowPicture(kPausedPicture);
  _checkEndTask.Stop();
}

void SimpleAudioPlayer::Stop() {
  if (_audioSource) _audioSource->Stop();
  ShowPicture(kPausedPicture);
  _checkEndTask.Stop();
}

// If the source is already silent, the loop ends without waiting and the picture is reset at once.
Task SimpleAudioPlayer::CheckEndTask() {
  while (_audioSource && _audioSource->is_playing()) co_await NextFrame{};
  ShowPicture(kPausedPicture);
}

void SimpleAudioPlayer::ShowPicture(int index) {
  if (_audioButtonSprite) _audioButtonSprite->ChangeSprite(index);
}

}  // namespace hv

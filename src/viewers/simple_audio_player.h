#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/task.h"
#include "ui/sprite_changer.h"

namespace hv {

// The play/pause button of an audio commentary. Picture 0 of the button shows playing,
// picture 1 paused or stopped; the button goes back to picture 1 by itself when the clip ends.
class SimpleAudioPlayer : public Component {
  HV_KIND(SimpleAudioPlayer)

 public:
  void TogglePlayPause();
  void Play();
  void Pause();
  void Stop();

  // Taken from this object at creation when left empty.
  Ref<SpriteChanger> _audioButtonSprite;
  Ref<AudioSource> _audioSource;

 protected:
  void OnCreate() override;
  // Hiding the screen ends the end-watching task (and the source's sound); showing it again
  // watches anew, so the button cannot keep showing "playing" over silence.
  void OnActivate() override;

 private:
  static constexpr int kPlayingPicture = 0;
  static constexpr int kPausedPicture = 1;

  Task CheckEndTask();
  void ShowPicture(int index);

  TaskHandle _checkEndTask;
};

}  // namespace hv

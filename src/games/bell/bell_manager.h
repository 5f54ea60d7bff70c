#pragma once

#include <vector>

#include "content/content_game.h"
#include "games/bell/object_reseter.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/core/vector3.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/toolkit/image.h"

namespace hv {

// The bell game: the bell swings under the device's gravity (gravity mode) or under the
// impulse of a swipe (swipe mode, without a gyroscope or when the visitor asks for it). Each
// strike lights a note, plays the bell at a slightly random pitch and vibrates the device; the
// fourth wins. In swipe mode a tap on the bell (or its button for a screen reader or the
// keyboard) pushes it as a swipe of kTapSwingPixels would, the way it already swings, so that
// taps in time swing it higher.
class BellManager : public Component {
  HV_KIND(BellManager)

 public:
  // A press and release closer than this, in pixels, is a tap rather than a swipe.
  static constexpr float kTapDistance = 10;
  static constexpr float kTapSwingPixels = 400;

  // Bound to the scene's buttons.
  void StartGame();
  void Restart();
  void ForceSwipeMode();
  void Init();

  Ref<ContentGame> _contentGame;
  float _forceMultiplier = 0.01f;
  Ref<SceneObject> _target;
  Ref<AudioClip> _audioClip;
  std::vector<Ref<ObjectReseter>> _objectsToReset;
  Ref<SceneObject> _introductionPanel;
  Ref<SceneObject> _winPanel;
  std::vector<Ref<Image>> _images;
  Color _defaultNoteColor = Color::White();
  Color _activatedNoteColor = Color::White();

  Ref<Rigidbody> _rb;
  Ref<AudioSource> _source;
  bool _started = false;
  bool _win = false;
  int _count = -1;
  Vector3 _swipeBeginPos;
  bool _swipeStarted = false;
  bool _forceSwipeMode = false;
  Vector3 _originalGravity;

 protected:
  void OnFirstFrame() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;

 private:
  void RingBell(Collider* col);
  void UpdateImages();
  void PlaySound();
  void Win();
  // Whether a press at `position` (screen pixels) lies on the bell, seen by the main camera.
  bool OnBell(Vector3 position) const;

  bool gravity_read_ = false;
};

}  // namespace hv

#include "games/bell/bell_manager.h"

#include "games/bell/bell_trigger.h"
#include "platform/input/pointer.h"
#include "platform/input/sensors.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/system/log.h"
#include "ui/utils.h"

namespace hv {
namespace {

bool HasGyroscope() { return Sensors::Current()->gyroscope_exists(); }

}  // namespace

void BellManager::OnFirstFrame() {
  Sensors::Current()->SetGyroscopeEnabled(true);
  if (SceneObject* target = _target.get()) _rb = target->GetComponent<Rigidbody>();
  _source = scene_object().GetComponent<AudioSource>();
  _originalGravity = PhysicsWorld::Current()->gravity();
  // Tells OnDeactivate that _originalGravity holds a real reading; without it, an early
  // deactivation would set a value that was never read.
  gravity_read_ = true;
  Log::Info(HasGyroscope() ? "True" : "False");
}

void BellManager::OnActivate() {
  BellTrigger::OnBellCollide.Subscribe(this, &BellManager::RingBell);
  Utils::SetShown(_introductionPanel, true);
  Init();
}

void BellManager::OnDeactivate() {
  BellTrigger::OnBellCollide.Unsubscribe(this, &BellManager::RingBell);
  // Hidden before its first frame, the game never changed the gravity.
  if (gravity_read_) PhysicsWorld::Current()->SetGravity(_originalGravity);
}

void BellManager::Init() {
  _win = false;
  Utils::SetShown(_winPanel, false);
  _count = -1;
  UpdateImages();
}

void BellManager::UpdateImages() {
  for (const Ref<Image>& image : _images) {
    if (Image* i = image.get()) i->SetColor(_defaultNoteColor);
  }
}

void BellManager::StartGame() { _started = true; }

void BellManager::ForceSwipeMode() { _forceSwipeMode = !_forceSwipeMode; }

// _started is left as it is, so a game in progress goes on without another StartGame.
void BellManager::Restart() {
  Init();
  for (const Ref<ObjectReseter>& reseter : _objectsToReset) {
    if (ObjectReseter* r = reseter.get()) r->ResetObject();
  }
}

void BellManager::OnFrame() {
  if (_win || !_started) return;
  if (!HasGyroscope() || _forceSwipeMode) {
    Pointer* pointer = Pointer::Current();
    const Vector3 position{pointer->position().x, pointer->position().y, 0};
    if (_swipeStarted && pointer->released_this_frame()) {
      Log::Info("end swipe");
      Vector3 swipe = position - _swipeBeginPos;
      _swipeStarted = false;
      Rigidbody* body = _rb.get();
      if (body && swipe.Magnitude() < kTapDistance && OnBell(_swipeBeginPos)) {
        // Pushed along its swing, or to the right from rest.
        swipe = {body->velocity().x < 0 ? -kTapSwingPixels : kTapSwingPixels, 0, 0};
      }
      Log::Info(swipe.ToString());
      if (body) body->AddImpulse(swipe * _forceMultiplier);
    } else if (pointer->pressed_this_frame()) {
      Log::Info("Start swipe");
      _swipeBeginPos = position;
      _swipeStarted = true;
    }
    return;
  }
  PhysicsWorld* world = PhysicsWorld::Current();
  // The device's gravity as it is: the bell's world falls at about 1 unit per second squared.
  world->SetGravity(Sensors::Current()->gravity());
  Log::Info(world->gravity().ToString());
}

bool BellManager::OnBell(Vector3 position) const {
  const Camera* camera = Camera::Main();
  const SceneObject* target = _target.get();
  if (!camera || !target) return false;
  const auto hit =
      PhysicsWorld::Current()->Raycast(camera->ScreenPointToRay({position.x, position.y}));
  return hit && hit->object == target;
}

void BellManager::RingBell(Collider* /*col*/) {
  // _count goes from -1 to 3 in four hits. Later ones are ignored, with no sound or vibration,
  // until Init sets it back.
  if (_count > 2) return;
  ++_count;
  // Hits are counted even where there is no image to light, so the win does not depend on the
  // number of images.
  if (static_cast<std::size_t>(_count) < _images.size()) {
    if (Image* image = _images[static_cast<std::size_t>(_count)].get()) {
      image->SetColor(_activatedNoteColor);
    }
  }
  PlaySound();
  Sensors::Current()->Vibrate();
  if (_count == 3 && !_win) Win();
}

void BellManager::PlaySound() {
  AudioSource* source = _source.get();
  if (!source) return;
  source->SetClip(_audioClip.get());
  // A slightly different pitch each time, within a tenth of normal, keeps repeated hits from
  // sounding identical.
  source->SetPitch(Engine::Current().random().Range(0.9f, 1.1f));
  source->Play();
}

void BellManager::Win() {
  if (ContentGame* game = _contentGame.get()) game->SetIsCompleted(true);
  _win = true;
  Utils::SetShown(_winPanel, true);
}

}  // namespace hv

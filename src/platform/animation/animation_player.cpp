/*
 * Plays animation clips on the component's object, chosen by trigger name or started as the
 * default on activation. Triggers from the Animator arrive through OnTrigger and Play, and Start
 * makes the clip current and shows its beginning at once. Each late frame then advances the time
 * by the frame's delta and applies the sampled values to the transform and colour.
 */
#include "platform/animation/animation_player.h"

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/toolkit/animator.h"
#include "platform/toolkit/graphic.h"

namespace hv {

// A trigger name has one clip at most: adding it again replaces the clip in place.
void AnimationPlayer::AddClip(std::string trigger, ClipRef clip) {
  for (auto& [name, existing] : clips_) {
    if (name == trigger) {
      existing = std::move(clip);
      return;
    }
  }
  clips_.emplace_back(std::move(trigger), std::move(clip));
}

// An unknown trigger leaves the current clip running.
void AnimationPlayer::Play(const std::string& trigger) {
  for (const auto& [name, clip] : clips_) {
    if (name == trigger) {
      Start(clip);
      return;
    }
  }
}

void AnimationPlayer::OnActivate() {
  animator_ = scene_object().GetComponent<Animator>();
  if (Animator* animator = animator_.get()) {
    animator->OnTrigger.Subscribe(this, &AnimationPlayer::OnTrigger);
  }
  if (default_clip_) Start(default_clip_);
}

void AnimationPlayer::OnDeactivate() {
  if (Animator* animator = animator_.get()) {
    animator->OnTrigger.Unsubscribe(this, &AnimationPlayer::OnTrigger);
  }
}

void AnimationPlayer::OnTrigger(std::string trigger) { Play(trigger); }

void AnimationPlayer::Start(ClipRef clip) {
  if (!clip) return;
  current_ = std::move(clip);
  time_ = 0;
  // The frame that started the clip shows its beginning; time runs from the next one.
  started_this_frame_ = true;
  Apply();
}

void AnimationPlayer::OnLateFrame() {
  if (!current_) return;
  if (started_this_frame_) {
    started_this_frame_ = false;
    return;
  }
  if (!playing()) return;
  time_ += Engine::Current().clock().delta_time();
  const float length = current_->length();
  if (current_->loop() && length > 0) {
    // Carries the overshoot into the next round: at length 2, a time of 2.1 becomes 0.1. The
    // length test above avoids a zero divisor, which would give NaN.
    time_ = std::fmod(time_, length);
  } else if (time_ > length) {
    // Holds a finished clip exactly at its end, so the last keys are applied even when a frame
    // steps past them.
    time_ = length;
  }
  Apply();
}

void AnimationPlayer::Apply() {
  Transform& transform = scene_object().transform();
  if (auto p = current_->PositionAt(time_)) transform.SetLocalPosition(*p);
  if (auto r = current_->RotationAt(time_)) transform.SetLocalRotation(*r);
  if (auto s = current_->ScaleAt(time_)) transform.SetLocalScale(*s);
  if (auto c = current_->ColorAt(time_)) {
    // A Graphic takes precedence: on an object that also has a Renderer, the material keeps its
    // colour.
    if (auto* graphic = scene_object().GetComponent<Graphic>()) {
      graphic->SetColor(*c);
    } else if (auto* renderer = scene_object().GetComponent<Renderer>()) {
      if (Material* material = renderer->material()) material->SetColor(*c);
    }
  }
}

}  // namespace hv

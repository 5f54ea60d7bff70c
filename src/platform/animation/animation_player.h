#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class Animator;

// Plays authored clips on its object when the object's animator receives their triggers: each
// trigger starts its clip from the beginning, interrupting the one playing. The clip moves the
// object's local position, rotation and scale and tints the object's interface graphic or,
// without one, its renderer's own material. Time is scaled time, advanced once per frame after
// the frame ticks; the first values apply within the trigger. A default clip plays at each
// activation, before any trigger (a looping flight, say).
class AnimationPlayer : public Component {
  HV_KIND(AnimationPlayer)

 public:
  using ClipRef = std::shared_ptr<const AnimationClip>;

  // The clip `trigger` plays; a second clip for the same trigger replaces the first.
  void AddClip(std::string trigger, ClipRef clip);
  void SetDefaultClip(ClipRef clip) { default_clip_ = std::move(clip); }

  // Starts `trigger`'s clip; an unknown trigger changes nothing.
  void Play(const std::string& trigger);
  // The clip playing or last played, nullptr before any.
  const AnimationClip* current() const { return current_.get(); }
  // Seconds into the current clip (within its length once looped).
  float time() const { return time_; }
  bool playing() const { return current_ && (current_->loop() || time_ < current_->length()); }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnLateFrame() override;

 private:
  void OnTrigger(std::string trigger);
  void Start(ClipRef clip);
  void Apply();

  std::vector<std::pair<std::string, ClipRef>> clips_;
  ClipRef default_clip_;
  ClipRef current_;
  float time_ = 0;
  bool started_this_frame_ = false;
  Ref<Animator> animator_;
};

}  // namespace hv

#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace hv {

// Plays the authored animations of an element on named triggers. Headless, it keeps the
// triggers it received, in order, which is what the logic's behaviour is observed by.
class Animator : public Component {
  HV_KIND(Animator)

 public:
  void SetTrigger(std::string name) {
    triggers_.push_back(std::move(name));
    OnTrigger.Raise(triggers_.back());
  }
  const std::vector<std::string>& triggers() const { return triggers_; }
  // Empty when no trigger was set.
  std::string last_trigger() const { return triggers_.empty() ? std::string() : triggers_.back(); }
  void ClearTriggers() { triggers_.clear(); }

  // Raised with each trigger as it is set, for what plays the animation.
  Event<std::string> OnTrigger;

 private:
  std::vector<std::string> triggers_;
};

}  // namespace hv

#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/core/static_event_registry.h"

namespace hv {

// An event shared by every instance of a class.
template <class... Args>
class StaticEvent : public Event<Args...> {
 public:
  explicit StaticEvent(std::string name) {
    StaticEventRegistry::Register(
        {std::move(name), [this] { return this->LiveCount(); }, [this] { this->Clear(); }});
  }
};

}  // namespace hv

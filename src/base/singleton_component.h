#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/system/log.h"

namespace hv {

// Base of the components of which the app has one live instance. The instance is found
// lazily: the first access, and the first after the instance is destroyed, searches the loaded
// scenes for the first active instance. Nothing registers or clears it.
template <class T>
class SingletonComponent : public Component {
 public:
  static T* Instance() {
    if (!_instance.Live()) {
      Engine* engine = Engine::CurrentOrNull();
      _instance = engine ? engine->scenes().FindFirstActive<T>() : nullptr;
    }
    return _instance.get();
  }

  // The instance for `operation`, which cannot go on without one. A missing instance is a
  // fault of the scenes' set-up: it is logged, naming the operation, and null tells the caller
  // to skip the operation.
  static T* InstanceFor(std::string_view operation) {
    T* instance = Instance();
    if (!instance) {
      Log::Error(std::string(operation) + ": no active " + std::string(T::KindName()) +
                 " in the loaded scenes, skipped");
    }
    return instance;
  }

 private:
  static inline Ref<T> _instance;
};

}  // namespace hv

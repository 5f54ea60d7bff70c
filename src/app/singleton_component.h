#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"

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

 private:
  static inline Ref<T> _instance;
};

}  // namespace hv

#pragma once

#include <cassert>
#include <memory>

#include "platform/core/object.h"

namespace hv {

// A non-owning reference to an Object that knows whether its target is still alive.
// "Live" means set and not destroyed; logic tests Live() instead of comparing pointers.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* target)          // NOLINT(google-explicit-constructor)
      : target_(target), alive_(target ? target->liveness() : nullptr) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(
      const Ref<U>& other)  // NOLINT(google-explicit-constructor)
      : target_(other.get_unchecked()), alive_(other.liveness_token()) {}

  bool Live() const { return target_ && alive_ && *alive_; }
  explicit operator bool() const { return Live(); }

  // The target when live, else nullptr.
  T* get() const { return Live() ? target_ : nullptr; }
  T* operator->() const {
    assert(Live() && "dereferencing a dead reference");
    return target_;
  }
  T& operator*() const { return *operator->(); }

  // Same target, whatever its liveness.
  bool operator==(const Ref& other) const { return target_ == other.target_; }
  bool operator==(const T* other) const { return target_ == other; }

  T* get_unchecked() const { return target_; }
  const std::shared_ptr<const bool>& liveness_token() const { return alive_; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

template <class T>
bool IsLive(const Ref<T>& ref) {
  return ref.Live();
}

}  // namespace hv

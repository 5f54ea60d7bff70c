#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/object.h"

namespace hv {

// What identifies a subscription for removal: its owner and the member function (or a tag).
struct SubscriptionKey {
  const void* owner = nullptr;
  std::array<unsigned char, 16> method{};
  bool operator==(const SubscriptionKey&) const = default;

  template <class T, class M>
  static SubscriptionKey Of(const T* owner, M method) {
    static_assert(sizeof(M) <= 16, "member function pointer too large for a key");
    SubscriptionKey key;
    key.owner = owner;
    std::memcpy(key.method.data(), &method, sizeof(M));
    return key;
  }
  static SubscriptionKey Tagged(const void* owner, std::uintptr_t tag) {
    SubscriptionKey key;
    key.owner = owner;
    std::memcpy(key.method.data(), &tag, sizeof(tag));
    return key;
  }
};

// A list of callbacks called synchronously in subscription order. A raise calls the list as it
// was when the raise began. Removing a subscription removes the last matching entry. Callbacks
// whose owner object was destroyed are skipped and dropped, so a forgotten subscription never
// calls into a dead object.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  virtual ~Event() = default;

  // Subscribes a member function of `owner`.
  template <class T>
  void Subscribe(T* owner, void (T::*method)(Args...)) {
    Add(SubscriptionKey::Of(owner, method), LivenessOf(owner),
        [owner, method](Args... args) { (owner->*method)(args...); });
  }
  template <class T>
  void Unsubscribe(T* owner, void (T::*method)(Args...)) {
    Remove(SubscriptionKey::Of(owner, method));
  }

  // Subscribes any callable under (owner, tag); the owner's destruction silences it.
  void Subscribe(const Object* owner, std::uintptr_t tag, Callback callback) {
    Add(SubscriptionKey::Tagged(owner, tag), owner ? owner->liveness() : nullptr,
        std::move(callback));
  }
  void Unsubscribe(const Object* owner, std::uintptr_t tag) {
    Remove(SubscriptionKey::Tagged(owner, tag));
  }

  void Raise(Args... args) {
    std::shared_ptr<const Entries> snapshot = entries_;
    if (!snapshot) return;
    bool dead_seen = false;
    for (const Entry& entry : *snapshot) {
      if (entry.alive && !*entry.alive) {
        dead_seen = true;
        continue;
      }
      entry.callback(args...);
    }
    if (dead_seen) DropDead();
  }

  // Whether anybody subscribed (whose owner is alive).
  bool HasSubscribers() const { return LiveCount() > 0; }
  std::size_t LiveCount() const {
    std::size_t count = 0;
    if (entries_) {
      for (const Entry& entry : *entries_) count += !entry.alive || *entry.alive;
    }
    return count;
  }
  void Clear() { entries_.reset(); }

 private:
  struct Entry {
    SubscriptionKey key;
    std::shared_ptr<const bool> alive;  // empty: no owner to outlive
    Callback callback;
  };
  using Entries = std::vector<Entry>;

  template <class T>
  static std::shared_ptr<const bool> LivenessOf(const T* owner) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return owner ? owner->liveness() : nullptr;
    } else {
      return nullptr;
    }
  }

  // The list is copied on change so that a raise in progress keeps the list it began with.
  void Add(SubscriptionKey key, std::shared_ptr<const bool> alive, Callback callback) {
    auto next = entries_ ? std::make_shared<Entries>(*entries_) : std::make_shared<Entries>();
    next->push_back({key, std::move(alive), std::move(callback)});
    entries_ = std::move(next);
  }
  void Remove(const SubscriptionKey& key) {
    if (!entries_) return;
    for (std::size_t i = entries_->size(); i-- > 0;) {
      if ((*entries_)[i].key == key) {
        auto next = std::make_shared<Entries>(*entries_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        entries_ = std::move(next);
        return;
      }
    }
  }
  void DropDead() {
    if (!entries_) return;
    auto next = std::make_shared<Entries>();
    for (const Entry& entry : *entries_) {
      if (!entry.alive || *entry.alive) next->push_back(entry);
    }
    entries_ = std::move(next);
  }

  std::shared_ptr<const Entries> entries_;
};

}  // namespace hv

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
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
// calls into a dead object. Subscribing and removing take constant time whatever the list's
// length: thousands of texts follow one language event.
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
    // Held for the whole raise: a callback may clear the event or destroy its holder.
    std::shared_ptr<State> state = state_;
    if (!state || state->entries.empty()) return;
    const std::uint64_t begun = state->removals;
    const auto last = std::prev(state->entries.end());
    ++state->raising;
    RaiseGuard guard{*state};
    for (auto it = state->entries.begin();; ++it) {
      Entry& entry = *it;
      const bool removed_before = entry.removed_at != 0 && entry.removed_at <= begun;
      if (!removed_before) {
        if (entry.alive && !*entry.alive) {
          state->dead_seen = true;
        } else {
          entry.callback(args...);
        }
      }
      if (it == last) break;
    }
  }

  // Whether anybody subscribed (whose owner is alive).
  bool HasSubscribers() const { return LiveCount() > 0; }
  std::size_t LiveCount() const {
    std::size_t count = 0;
    if (state_) {
      for (const Entry& entry : state_->entries) {
        count += entry.removed_at == 0 && (!entry.alive || *entry.alive);
      }
    }
    return count;
  }
  void Clear() { state_.reset(); }

 private:
  struct Entry {
    SubscriptionKey key;
    std::shared_ptr<const bool> alive;  // empty: no owner to outlive
    Callback callback;
    std::uint64_t removed_at = 0;  // the removal count when it was removed, 0 while subscribed
  };
  using Entries = std::list<Entry>;

  struct KeyHash {
    std::size_t operator()(const SubscriptionKey& key) const {
      std::size_t hash = std::hash<const void*>{}(key.owner);
      for (unsigned char byte : key.method) hash = hash * 131 + byte;
      return hash;
    }
  };

  struct State {
    Entries entries;
    // Each key's live entries in subscription order, so that the last match is found at once.
    std::unordered_map<SubscriptionKey, std::vector<typename Entries::iterator>, KeyHash> by_key;
    std::uint64_t removals = 0;
    int raising = 0;
    bool dead_seen = false;
    std::size_t tombstones = 0;  // removed during a raise, erased once no raise is running
  };

  // Entries removed while a raise runs stay in place (the raise may still call them, and its
  // iterators must stay valid) and are erased when the outermost raise ends.
  struct RaiseGuard {
    State& state;
    ~RaiseGuard() {
      if (--state.raising > 0) return;
      if (state.dead_seen) {
        state.dead_seen = false;
        for (auto it = state.entries.begin(); it != state.entries.end();) {
          const auto next = std::next(it);
          if (it->removed_at == 0 && it->alive && !*it->alive) Unlink(state, it);
          it = next;
        }
      }
      if (state.tombstones == 0) return;
      state.entries.remove_if([](const Entry& entry) { return entry.removed_at != 0; });
      state.tombstones = 0;
    }
  };

  template <class T>
  static std::shared_ptr<const bool> LivenessOf(const T* owner) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return owner ? owner->liveness() : nullptr;
    } else {
      return nullptr;
    }
  }

  void Add(SubscriptionKey key, std::shared_ptr<const bool> alive, Callback callback) {
    if (!state_) state_ = std::make_shared<State>();
    state_->entries.push_back({key, std::move(alive), std::move(callback)});
    state_->by_key[key].push_back(std::prev(state_->entries.end()));
  }
  void Remove(const SubscriptionKey& key) {
    if (!state_) return;
    auto found = state_->by_key.find(key);
    if (found == state_->by_key.end()) return;
    const auto it = found->second.back();
    Unlink(*state_, it);
  }

  // Takes an entry out of its key's list, and out of the entries unless a raise is running.
  static void Unlink(State& state, typename Entries::iterator it) {
    auto found = state.by_key.find(it->key);
    auto& same_key = found->second;
    same_key.erase(std::find(same_key.begin(), same_key.end(), it));
    if (same_key.empty()) state.by_key.erase(found);
    if (state.raising > 0) {
      it->removed_at = ++state.removals;
      ++state.tombstones;
    } else {
      ++state.removals;
      state.entries.erase(it);
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace hv

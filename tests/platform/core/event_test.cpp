#include "platform/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/static_event.h"
#include "platform/core/static_event_registry.h"

namespace hv {
namespace {

// Holds only a pointer to the vector, so the vector must outlive each raise that reaches the
// listener.
class Listener : public Object {
  HV_KIND(Listener)

 public:
  Listener(std::vector<std::string>* calls, std::string tag)
      : calls_(calls), tag_(std::move(tag)) {}
  void OnValue(int v) { calls_->push_back(tag_ + std::to_string(v)); }
  void Other(int v) { calls_->push_back(tag_ + "other" + std::to_string(v)); }

 private:
  std::vector<std::string>* calls_;
  std::string tag_;
};

TEST(EventTest, CallsInSubscriptionOrderAndRemovesTheLastMatchingEntry) {
  std::vector<std::string> calls;
  Listener a(&calls, "a"), b(&calls, "b");
  Event<int> event;
  event.Subscribe(&a, &Listener::OnValue);
  event.Subscribe(&b, &Listener::OnValue);
  event.Subscribe(&a, &Listener::OnValue);
  event.Subscribe(&a, &Listener::Other);
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1", "aother1"}));

  calls.clear();
  // Had the first entry gone, the next raise would give b2, a2, aother2.
  event.Unsubscribe(&a, &Listener::OnValue);  // the third entry, not the first
  event.Unsubscribe(&b, &Listener::Other);    // no such entry: nothing happens
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2", "aother2"}));
}

TEST(EventTest, RaiseUsesTheListAsItWasWhenItBegan) {
  std::vector<std::string> calls;
  Listener b(&calls, "b");
  Event<int> event;
  Listener remover(&calls, "r");
  // A lambda cannot be compared with another, so the number 1 is the key that removes it later.
  event.Subscribe(&remover, 1, [&](int) {
    calls.push_back("remover");
    event.Unsubscribe(&b, &Listener::OnValue);
    event.Subscribe(&remover, 2, [&](int) { calls.push_back("added"); });
  });
  event.Subscribe(&b, &Listener::OnValue);
  event.Raise(7);
  // b was removed during the raise but still called; the added callback waits for the next one.
  EXPECT_EQ(calls, (std::vector<std::string>{"remover", "b7"}));
  calls.clear();
  // Without this, raising 8 would run the remover again and subscribe yet another callback.
  event.Unsubscribe(&remover, 1);
  event.Raise(8);
  EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(EventTest, ANestedRaiseSkipsWhatWasRemovedBeforeItBegan) {
  std::vector<std::string> calls;
  Listener outer(&calls, "outer"), b(&calls, "b");
  Event<int> event;
  event.Subscribe(&outer, 1, [&](int v) {
    calls.push_back("outer" + std::to_string(v));
    if (v == 1) {
      event.Unsubscribe(&b, &Listener::OnValue);
      event.Raise(2);
    }
  });
  event.Subscribe(&b, &Listener::OnValue);
  event.Raise(1);
  // The inner raise began after b left; the outer one began with b and still calls it.
  EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "outer2", "b1"}));
  EXPECT_EQ(event.LiveCount(), 1u);
}

TEST(EventTest, SubscriptionsSurviveChurnDuringARaise) {
  std::vector<std::string> calls;
  Listener a(&calls, "a"), churn(&calls, "c");
  Event<int> event;
  event.Subscribe(&churn, 1, [&](int) {
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Subscribe(&a, &Listener::OnValue);
    event.Unsubscribe(&churn, 1);
  });
  event.Subscribe(&a, &Listener::OnValue);
  event.Subscribe(&a, &Listener::OnValue);
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a1"}));
  calls.clear();
  event.Raise(2);  // one of the first two left, the one added during the raise came in
  EXPECT_EQ(calls, (std::vector<std::string>{"a2", "a2"}));
  event.Unsubscribe(&a, &Listener::OnValue);
  event.Unsubscribe(&a, &Listener::OnValue);
  event.Unsubscribe(&a, &Listener::OnValue);  // none left: nothing happens
  EXPECT_FALSE(event.HasSubscribers());
}

TEST(EventTest, ACallbackMayDestroyTheEventItIsRaisedBy) {
  std::vector<std::string> calls;
  Listener owner(&calls, "o"), later(&calls, "later");
  auto event = std::make_unique<Event<int>>();
  event->Subscribe(&owner, 1, [&](int) { event.reset(); });
  event->Subscribe(&later, &Listener::OnValue);
  event->Raise(4);
  EXPECT_EQ(event, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"later4"}));
}

TEST(EventTest, DestroyedOwnersAreSkippedAndDropped) {
  std::vector<std::string> calls;
  auto dead = std::make_unique<Listener>(&calls, "dead");
  Listener alive(&calls, "alive");
  Event<int> event;
  event.Subscribe(dead.get(), &Listener::OnValue);
  event.Subscribe(&alive, &Listener::OnValue);
  EXPECT_EQ(event.LiveCount(), 2u);
  // The owner dies without unsubscribing. LiveCount drops at once, before any raise.
  dead.reset();
  EXPECT_EQ(event.LiveCount(), 1u);
  event.Raise(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"alive3"}));
  EXPECT_TRUE(event.HasSubscribers());
}

TEST(EventTest, StaticEventsAreVisibleToTheRegistry) {
  static StaticEvent<> probe_event("EventTest.probe");
  std::vector<std::string> calls;
  Listener owner(&calls, "o");
  probe_event.Subscribe(&owner, 1, [] {});
  // Stays 0 if no entry has the name, so the check below catches a missing registration as well as
  // a wrong count.
  std::size_t live = 0;
  for (const auto& p : StaticEventRegistry::All()) {
    if (p.name == "EventTest.probe") live = p.live_count();
  }
  EXPECT_EQ(live, 1u);
  // The event is static and outlives this test, so the entry is taken out before its owner goes.
  probe_event.Unsubscribe(&owner, 1);
  EXPECT_FALSE(probe_event.HasSubscribers());
}

}  // namespace
}  // namespace hv

#include "platform/core/frame_loop.h"

#include <algorithm>
#include <cassert>

#include "platform/core/component.h"
#include "platform/core/frame_service.h"
#include "platform/core/overlay.h"

namespace hv {
namespace {
FrameLoop* g_current = nullptr;
}  // namespace

// Loops nest like a stack: the destructor brings back the previous one, so the newest must be
// destroyed first.
FrameLoop::FrameLoop() : previous_(g_current) { g_current = this; }

FrameLoop::~FrameLoop() { g_current = previous_; }

FrameLoop& FrameLoop::Current() {
  assert(g_current && "no engine is running");
  return *g_current;
}

FrameLoop* FrameLoop::CurrentOrNull() { return g_current; }

void FrameLoop::AddFrameService(FrameService* service) { services_.push_back(service); }

void FrameLoop::RemoveFrameService(FrameService* service) { std::erase(services_, service); }

void FrameLoop::OnComponentActivated(Component& component) {
  if (!component.started_) {
    pending_first_frame_.emplace_back(&component);
    return;
  }
  component.tick_slot_ = ticking_.size();
  ticking_.push_back(&component);
  ++tick_count_;
}

void FrameLoop::OnComponentDeactivated(Component& component) {
  if (component.tick_slot_ == Component::kNoSlot) return;
  ticking_[component.tick_slot_] = nullptr;
  component.tick_slot_ = Component::kNoSlot;
  --tick_count_;
  ++holes_;
}

void FrameLoop::RunFirstFrames() {
  starting_.clear();
  starting_.swap(pending_first_frame_);
  for (auto& ref : starting_) {
    Component* c = ref.get();
    // A component hidden and shown again before its first frame is listed twice; started_ makes
    // the second entry do nothing.
    if (!c || !c->activated_ || c->started_) continue;
    c->started_ = true;
    c->tick_slot_ = ticking_.size();
    ticking_.push_back(c);
    ++tick_count_;
    c->OnFirstFrame();
  }
  starting_.clear();
}

template <class F>
void FrameLoop::ForEachTicking(F&& f) {
  // Components that join during the phase wait for the next frame.
  const std::size_t end = ticking_.size();
  // Walked by index, since a callback may grow the vector and move its storage.
  for (std::size_t i = 0; i < end; ++i) {
    if (Component* c = ticking_[i]) f(*c);
  }
}

void FrameLoop::CompactTicking() {
  if (holes_ == 0) return;
  std::size_t out = 0;
  for (Component* c : ticking_) {
    if (!c) continue;
    c->tick_slot_ = out;
    // [A, null, B] becomes [A, B], with B's slot going from 2 to 1.
    ticking_[out++] = c;
  }
  ticking_.resize(out);
  holes_ = 0;
}

void FrameLoop::Step() { StepAfter(clock_.frame_delta()); }

void FrameLoop::StepAfter(double real_seconds) {
  clock_.Advance(real_seconds);
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->OnFrameStart();
  OnScenesFrameStart();
  RunFirstFrames();
  ForEachTicking([](Component& c) { c.OnFrame(); });
  tasks_.ResumeWaiting();
  ForEachTicking([](Component& c) { c.OnLateFrame(); });
  if (overlay_) {
    overlay_->BeginFrame();
    ForEachTicking([this](Component& c) { c.OnOverlay(*overlay_); });
  }
  tasks_.ResumeEndOfFrame();
  if (collect_requested_) {
    collect_requested_ = false;
    CollectDestroyed();
  }
  CompactTicking();
}

void FrameLoop::Step(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void FrameLoop::RunFor(double seconds) {
  // With frames of 1/60 s, RunFor(0.5) takes 30 steps; the slack stops a rounded sum just below
  // 0.5 from adding a 31st.
  const double end = clock_.real_time_precise() + seconds - 1e-9;
  while (clock_.real_time_precise() < end) Step();
}

}  // namespace hv

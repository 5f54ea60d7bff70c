/*
 * Records overlay drawing and replays button presses one frame later. PressButton puts the text in
 * pending_, BeginFrame moves it to pressed_, and Button uses it up.
 */
#include "platform/backends/headless/headless_overlay.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace hv {

HeadlessOverlay::HeadlessOverlay(Engine& engine) : engine_(engine) { engine_.SetOverlay(this); }

HeadlessOverlay::~HeadlessOverlay() {
  if (engine_.overlay() == this) engine_.SetOverlay(nullptr);
}

void HeadlessOverlay::BeginFrame() {
  items_.clear();
  // Presses that no Button call used in the last frame are dropped here rather than carried over.
  pressed_ = std::move(pending_);
  pending_.clear();
}

void HeadlessOverlay::Label(Rect rect, std::string_view text) {
  items_.push_back({Kind::kLabel, rect, std::string(text)});
}

void HeadlessOverlay::Box(Rect rect, std::string_view text) {
  items_.push_back({Kind::kBox, rect, std::string(text)});
}

bool HeadlessOverlay::Button(Rect rect, std::string_view text) {
  items_.push_back({Kind::kButton, rect, std::string(text)});
  auto it = pressed_.find(text);
  if (it == pressed_.end()) return false;
  // Erasing by iterator removes a single entry, so two presses of the same text are answered by
  // two Button calls.
  pressed_.erase(it);
  return true;
}

bool HeadlessOverlay::PressButton(std::string_view text) {
  bool drawn = std::any_of(items_.begin(), items_.end(), [&](const Item& item) {
    return item.kind == Kind::kButton && item.text == text;
  });
  if (drawn) pending_.emplace(text);
  return drawn;
}

}  // namespace hv

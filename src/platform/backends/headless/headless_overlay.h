#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/overlay.h"

namespace hv {

class Engine;

// Records what the overlay drew in the last frame. A test presses a recorded button by its
// text; the next frame's Button() call with that text returns true, once.
class HeadlessOverlay : public Overlay {
 public:
  enum class Kind { kLabel, kBox, kButton };
  struct Item {
    Kind kind;
    Rect rect;
    std::string text;
    bool operator==(const Item&) const = default;
  };

  // Becomes the engine's overlay; must be destroyed before the engine.
  explicit HeadlessOverlay(Engine& engine);
  ~HeadlessOverlay() override;
  HeadlessOverlay(const HeadlessOverlay&) = delete;
  HeadlessOverlay& operator=(const HeadlessOverlay&) = delete;

  void BeginFrame() override;
  void Label(Rect rect, std::string_view text) override;
  void Box(Rect rect, std::string_view text) override;
  bool Button(Rect rect, std::string_view text) override;

  const std::vector<Item>& items() const { return items_; }
  // False, with nothing pressed, when no button with that text was drawn in the last frame.
  bool PressButton(std::string_view text);

 private:
  Engine& engine_;
  std::vector<Item> items_;
  std::multiset<std::string, std::less<>> pending_;  // pressed, for the next frame
  std::multiset<std::string, std::less<>> pressed_;  // pressed, for this frame
};

}  // namespace hv

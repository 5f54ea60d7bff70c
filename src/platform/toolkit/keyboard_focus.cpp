#include "platform/toolkit/keyboard_focus.h"

#include "platform/scene/scene_manager.h"
#include "platform/toolkit/arrow_key_handler.h"

namespace hv {
namespace {

using Role = AccessibilityTree::Role;

// Among the buttons named `name`, the rank of the one at `index`.
int RankOf(const AccessibilityTree& tree, std::size_t index) {
  int rank = 0;
  for (std::size_t i = 0; i < index; ++i) {
    const auto& node = tree.nodes()[i];
    if (node.role == Role::kButton && node.name == tree.nodes()[index].name) ++rank;
  }
  return rank;
}

}  // namespace

void KeyboardFocus::Update(const SceneManager& scenes) {
  if (!tree_.Update(scenes) || !focused_) return;
  focused_.reset();
  int rank = 0;
  for (std::size_t i = 0; i < tree_.nodes().size(); ++i) {
    const auto& node = tree_.nodes()[i];
    if (node.role != Role::kButton || node.name != name_) continue;
    if (rank++ == rank_) {
      focused_ = i;
      return;
    }
  }
}

bool KeyboardFocus::Press(Key key, const SceneManager& scenes) {
  if (key == Key::kLeft || key == Key::kRight || key == Key::kUp || key == Key::kDown) {
    // The focus has no part in it, so the tree is not walked for it.
    ArrowKeyHandler* handler = scenes.FindFirstActive<ArrowKeyHandler>();
    const int right = key == Key::kRight ? 1 : key == Key::kLeft ? -1 : 0;
    const int up = key == Key::kUp ? 1 : key == Key::kDown ? -1 : 0;
    return handler && handler->OnArrowKey(right, up);
  }
  Update(scenes);
  const auto& nodes = tree_.nodes();
  switch (key) {
    case Key::kNext:
    case Key::kPrevious: {
      const std::size_t count = nodes.size();
      if (count == 0) return false;
      const bool forward = key == Key::kNext;
      // From before the first (or after the last) when nothing has the focus.
      std::size_t at = focused_ ? *focused_ : (forward ? count - 1 : 0);
      for (std::size_t step = 0; step < count; ++step) {
        at = forward ? (at + 1) % count : (at + count - 1) % count;
        if (nodes[at].role == Role::kButton) {
          Focus(at);
          return true;
        }
      }
      return false;
    }
    case Key::kActivate:
      return focused_ && tree_.Activate(*focused_, pointer_);
    case Key::kBack:
      return AccessibilityTree::PressBack(scenes);
    case Key::kLeft:
    case Key::kRight:
    case Key::kUp:
    case Key::kDown:
      break;
  }
  return false;
}

void KeyboardFocus::Focus(std::size_t index) {
  focused_ = index;
  name_ = tree_.nodes()[index].name;
  rank_ = RankOf(tree_, index);
  // A row that Tab reached below or above a list's viewport is brought into it; the focus then
  // follows the row to its new box at the next update.
  tree_.ScrollIntoView(index);
}

std::optional<Rect> KeyboardFocus::ring() const {
  if (!focused_) return std::nullopt;
  return tree_.nodes()[*focused_].box;
}

std::optional<std::string> KeyboardFocus::focused_name() const {
  if (!focused_) return std::nullopt;
  return tree_.nodes()[*focused_].name;
}

}  // namespace hv

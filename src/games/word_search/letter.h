#pragma once

#include <cstdint>
#include <string>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/toolkit/pointer_handlers.h"

namespace hv {

class Image;
class Text;
class WordSearchManager;

// One tile of a word search grid. A press on the tile starts a selection with its letter;
// sliding onto it during a drag adds its letter. A tile joins a selection at most once, and a
// tile of a found word never joins again.
class Letter : public Component, public PointerDownHandler, public PointerEnterHandler {
  HV_KIND(Letter)

 public:
  enum class State : std::int32_t { Normal = 0, Highlighted = 1, Validated = 2 };

  void Init(Color defaultColor, Color highlightedColor, Color foundColor);
  void ResetLetter();
  // Back to normal unless part of a found word.
  void ResetHighlightedLetter();
  void SetFirstLetter();
  void AddLetter();
  void ValidateLetter();

  void OnPointerDown(PointerEventData&) override { SetFirstLetter(); }
  void OnPointerEnter(PointerEventData&) override { AddLetter(); }

  State _state = State::Normal;
  Ref<WordSearchManager> _wsm;
  std::string _char;
  Ref<Image> _image;
  Ref<Text> _text;
  Color _defaultColor = Color::White();
  Color _highlightedColor = Color::White();
  Color _foundColor = Color::White();

 protected:
  void OnFirstFrame() override;

 private:
  void Highlight();
  void Paint(Color color);
};

}  // namespace hv

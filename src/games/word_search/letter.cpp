#include "games/word_search/letter.h"

#include "games/word_search/word_search_manager.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/accessible_label.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/text.h"

namespace hv {

void Letter::OnFirstFrame() {
  _image = scene_object().GetComponent<Image>();
  _text = scene_object().GetComponentInChildren<Text>();
  if (_text) _text->SetText(_char);
}

// Stores the colours without painting; ResetLetter must follow to show them.
void Letter::Init(Color defaultColor, Color highlightedColor, Color foundColor) {
  _defaultColor = defaultColor;
  _highlightedColor = highlightedColor;
  _foundColor = foundColor;
}

void Letter::Paint(Color color) {
  if (_image) _image->SetColor(color);
  // A screen reader hears which tiles a tapped selection holds so far.
  if (auto* label = scene_object().GetComponent<AccessibleLabel>()) {
    label->SetSelected(_state == State::Highlighted);
  }
}

void Letter::ResetLetter() {
  // Initialisation may come before the tile's first frame.
  if (!_image) _image = scene_object().GetComponent<Image>();
  _state = State::Normal;
  Paint(_defaultColor);
}

void Letter::ResetHighlightedLetter() {
  if (_state == State::Validated) return;
  _state = State::Normal;
  Paint(_defaultColor);
}

void Letter::Highlight() {
  _state = State::Highlighted;
  if (_wsm) _wsm->RegisterLetter(this);
  Paint(_highlightedColor);
}

void Letter::SetFirstLetter() {
  if (_state != State::Normal) return;
  if (_wsm) _wsm->SetFirstLetter(_char);
  // Even during a drag, when the manager took no letter.
  Highlight();
}

void Letter::AddLetter() {
  if (_state != State::Normal || !_wsm) return;
  _wsm->AddLetter(_char);
  // The manager drops letters outside a drag, so the tile is registered only during one, which
  // keeps the word and its tiles in step.
  if (_wsm && _wsm->OnDragging() && _state != State::Validated) Highlight();
}

void Letter::ValidateLetter() {
  _state = State::Validated;
  Paint(_foundColor);
}

}  // namespace hv

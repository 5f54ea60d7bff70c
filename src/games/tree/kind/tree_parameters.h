#pragma once

#include <string>
#include <vector>

#include "authoring/bundle/visit_bundle.h"
#include "platform/core/vector2.h"

namespace hv {

// A word tree: words to drag onto the slots of a picture.
struct TreeParameters : GameParameters {
  struct Slot {
    Vector2 position;  // the slot's centre, in pixels of the picture from its top-left corner
    std::string word;  // the text key of the word it expects
  };
  std::string introduction_key;
  std::string end_key;
  std::string picture;
  std::string right_mark;
  std::string wrong_mark;
  // Text keys, in the order the words are laid out; a word no slot expects is a decoy.
  std::vector<std::string> words;
  std::vector<Slot> slots;
  // Whether a word placed in a slot can be dragged out again.
  bool movable = true;
};

}  // namespace hv

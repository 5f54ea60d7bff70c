#pragma once

#include <string>
#include <vector>

#include "authoring/bundle/visit_bundle.h"

namespace hv {

// Pairs of pictures to find on a board against a countdown.
struct MemoryParameters : GameParameters {
  std::string introduction_key;
  std::string fail_key;
  std::string end_key;
  std::vector<std::string> pairs;  // one picture per pair
  // What a screen reader reads of each pair's face once a card shows it, in the order of
  // `pairs`; empty when the bundle gives none, and the cards are read by their number alone.
  std::vector<std::string> face_keys;
  std::string card_back;
  int columns = 4;
  int time_limit = 60;  // seconds
  // For each digit value 0 to 9, its pictures in playing order; the third is the digit at rest.
  std::vector<std::vector<std::string>> digits;
};

}  // namespace hv

#pragma once

#include <string>
#include <vector>

#include "authoring/bundle/visit_bundle.h"

namespace hv {

// A single-choice question.
struct QuizParameters : GameParameters {
  std::string introduction_key;
  std::string question_key;
  std::vector<std::string> answer_keys;
  int correct = 0;  // index into answer_keys
  std::string fail_key;
  std::string end_key;
};

}  // namespace hv

#include "platform/toolkit/announcements.h"

#include <utility>

namespace hv {

void Announcements::Say(std::string text) {
  if (text.empty()) return;
  said_.push_back(std::move(text));
  while (said_.size() > kKept) said_.pop_front();
}

std::vector<std::string> Announcements::Take() {
  std::vector<std::string> said(std::make_move_iterator(said_.begin()),
                                std::make_move_iterator(said_.end()));
  said_.clear();
  return said;
}

}  // namespace hv

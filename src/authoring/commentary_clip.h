#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/audio/audio_clip.h"

namespace hv {

// Reads a commentary's sound file into a clip.
class CommentaryClip {
 public:
  // Longest sound read, so that a lying header cannot ask for any amount of memory.
  static constexpr double kMaxSeconds = 600;

  // The clip, named `name`, or nullptr with `error` saying why.
  static std::unique_ptr<AudioClip> Decode(std::string name, std::span<const char> bytes,
                                           std::string& error);
};

}  // namespace hv

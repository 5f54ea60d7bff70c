#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/decoded_sound.h"
#include "platform/core/object.h"

namespace hv {

// A sound known by its name and length, with its samples when it was read from a file: what a
// real output plays, while the headless one only needs the length.
class AudioClip : public Object {
  HV_KIND(AudioClip)

 public:
  using Samples = DecodedSound;

  // A negative length counts as an empty clip.
  AudioClip(std::string name, double length_seconds);
  // Interleaved samples from -1 to 1, `channels` per frame; the length follows from them.
  AudioClip(std::string name, int sample_rate, int channels, std::vector<float> samples);
  // What a clip read on demand is told: its samples, none (it stays empty), or not yet (it is
  // empty for now and asks again at the next question: a file still on its way).
  struct ReadResult {
    std::optional<Samples> samples;
    bool again = false;
  };
  // A clip read when first asked about (its length, format or samples): a visit holds many
  // commentaries and plays few, so none is decoded before it is wanted.
  AudioClip(std::string name, std::function<ReadResult()> read);

  double length() const { return Read().length_; }
  int sample_rate() const { return Read().sample_rate_; }
  int channels() const { return Read().channels_; }
  const std::vector<float>& samples() const { return Read().samples_; }

 private:
  void Take(int sample_rate, int channels, std::vector<float> samples);
  const AudioClip& Read() const;

  double length_ = 0;
  int sample_rate_ = 0;
  int channels_ = 0;
  std::vector<float> samples_;
  std::function<ReadResult()> read_;  // until read
};

}  // namespace hv

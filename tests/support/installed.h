#pragma once

#include <utility>

#include "platform/audio/audio_output.h"
#include "platform/backends/headless/headless_audio.h"
#include "platform/backends/headless/headless_sensors.h"
#include "platform/input/sensors.h"

namespace hv::test {

// A backend installed as the current service of each of `Services` while it lives, for a test
// that composes its own services; a run's host installs them otherwise.
template <class Backend, class... Services>
class Installed : public Backend {
 public:
  template <class... Args>
  explicit Installed(Args&&... args) : Backend(std::forward<Args>(args)...) {
    (Services::Install(this), ...);
  }
  ~Installed() override {
    ((Services::Current() == this ? Services::Install(nullptr) : void()), ...);
  }
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;
};

using InstalledSensors = Installed<HeadlessSensors, Sensors>;
using InstalledAudio = Installed<HeadlessAudio, AudioOutput>;

}  // namespace hv::test

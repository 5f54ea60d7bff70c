#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/camera_texture.h"

namespace hv {

class RawImage;

// Plays the device's first camera on a raw image, without asking for the permission and
// without turning or sizing the picture.
class WebcamFeed : public Component {
  HV_KIND(WebcamFeed)

 public:
  // The raw image to show the feed on; the one on this object when left empty.
  Ref<RawImage> _rawImage;

  // The feed made at creation, for diagnostics and tests.
  CameraTexture* Feed() const { return feed_.get(); }

 protected:
  void OnCreate() override;

 private:
  std::unique_ptr<CameraTexture> feed_;
};

}  // namespace hv

#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/texture.h"

namespace hv {

class AspectRatioFitter;
class RawImage;

// Shows a picture on the raw image of its object, as large as fits in the parent with the
// picture's own proportions.
class RawImageFitter : public Component {
  HV_KIND(RawImageFitter)

 public:
  // Shows a copy of the picture, which the caller may release, and takes its width over height
  // as the fitter's ratio.
  void SetTexture2DAndUpdateAspectRatio(const Texture& texture2D);

  // The copy shown, or nullptr.
  const Texture* Shown() const { return shown_.get(); }

 protected:
  void OnCreate() override;

 private:
  Ref<RawImage> _rawImage;
  Ref<AspectRatioFitter> _aspectRatioFitter;
  std::unique_ptr<Texture> shown_;
};

}  // namespace hv

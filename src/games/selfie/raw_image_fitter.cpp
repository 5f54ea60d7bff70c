#include "games/selfie/raw_image_fitter.h"

#include "platform/core/scene_object.h"
#include "platform/toolkit/aspect_ratio_fitter.h"
#include "platform/toolkit/raw_image.h"

namespace hv {

void RawImageFitter::OnCreate() {
  _rawImage = scene_object().GetComponent<RawImage>();
  _aspectRatioFitter = scene_object().GetComponent<AspectRatioFitter>();
  if (_aspectRatioFitter) _aspectRatioFitter->SetMode(AspectRatioFitter::AspectMode::kFitInParent);
}

void RawImageFitter::SetTexture2DAndUpdateAspectRatio(const Texture& texture2D) {
  // The new copy goes in before the old one goes, so the image never points at a freed one.
  auto copy = std::make_unique<Texture>(texture2D.name(), texture2D.width(), texture2D.height(),
                                        texture2D.pixels());
  if (_rawImage) _rawImage->SetTexture(copy.get());
  shown_ = std::move(copy);
  if (_aspectRatioFitter && texture2D.height() > 0) {
    _aspectRatioFitter->SetAspectRatio(static_cast<float>(texture2D.width()) /
                                       static_cast<float>(texture2D.height()));
  }
}

}  // namespace hv

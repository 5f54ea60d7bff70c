/*
 * Makes one feed when the component is created and plays the first camera on the raw image;
 * without a camera the feed exists but is neither played nor shown.
 */
#include "camera/webcam_feed.h"

#include "platform/core/scene_object.h"
#include "platform/media/camera_feeds.h"
#include "platform/toolkit/raw_image.h"

namespace hv {

void WebcamFeed::OnCreate() {
  if (!_rawImage) _rawImage = scene_object().GetComponent<RawImage>();
  feed_ = CameraFeeds::Current()->MakeTexture();
  const std::vector<CameraDevice> devices = CameraFeeds::Current()->devices();
  if (devices.empty()) return;
  feed_->SetDeviceName(devices.front().name);
  feed_->Play();
  if (_rawImage) _rawImage->SetTexture(feed_.get());
}

}  // namespace hv

#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "backends.h"
#include "platform/backends/desktop/desktop_camera_feeds.h"
#include "platform/backends/desktop/desktop_permission_requester.h"
#include "platform/backends/desktop/desktop_photo_gallery.h"
#include "platform/backends/desktop/desktop_share_sheet.h"
#include "platform/backends/desktop/sdl_audio_output.h"
#include "platform/backends/desktop/sdl_sensors.h"
#include "platform/media/photo_gallery.h"
#include "platform/media/screen_capture.h"

namespace hv {

class FrameRenderer;
class GlGraphicsDevice;

// The backends of `visit play`, over the headless set's data folder, preferences and network:
// the window's sensors (keys, the right mouse button, a gyroscope SDL finds), the computer's
// speakers, cameras, pictures folder and file opener, and photographs of the window. It outlives
// the runs that a reload starts one after the other.
class DesktopBackendSet {
 public:
  DesktopBackendSet(FrameRenderer& renderer, GlGraphicsDevice& device, std::ostream& out);
  ~DesktopBackendSet();
  DesktopBackendSet(const DesktopBackendSet&) = delete;
  DesktopBackendSet& operator=(const DesktopBackendSet&) = delete;

  // Puts this set's services in place of the headless ones.
  void Choose(Backends& backends);
  // The pictures go to an album named after the visit, known once it has started.
  void SetAlbum(const std::string& title);

  SdlSensors& sensors() { return sensors_; }

 private:
  // The gallery the host installs, handing pictures to the album of the visit that runs.
  class AlbumGallery : public PhotoGallery {
   public:
    Status AddPicture(const std::string& path) override;
    std::unique_ptr<DesktopPhotoGallery> album;
  };
  class WindowCapture;

  SdlSensors sensors_;
  SdlAudioOutput speakers_;
  DesktopCameraFeeds cameras_;
  DesktopPermissionRequester permissions_;
  DesktopShareSheet share_;
  std::unique_ptr<WindowCapture> capture_;
  AlbumGallery gallery_;
};

}  // namespace hv

#pragma once

#include <functional>
#include <memory>

namespace hv {

class AudioOutput;
class CameraFeeds;
class DataFolder;
class FrameService;
class HttpClient;
class PermissionRequester;
class PhotoGallery;
class PhysicsEngine;
class PreferenceStore;
class ScreenCapture;
class Sensors;
class ShareSheet;
class SystemInfo;

// One implementation of each platform service a visit runs on: headless, desktop, web, or a
// test's own. A backend set owns them and fills this in; the VisitHost installs them and
// registers the frame services. A service left null stays the platform's null one. Backends
// are passive: none installs itself, and each only delivers raw events (a press, a move, a
// release, an orientation, a time) to the services above it.
struct Backends {
  SystemInfo* system = nullptr;
  DataFolder* data = nullptr;
  PreferenceStore* preferences = nullptr;
  HttpClient* http = nullptr;
  Sensors* sensors = nullptr;
  AudioOutput* audio = nullptr;
  CameraFeeds* cameras = nullptr;
  // The cameras' hook at each frame start, where they take their latest picture.
  FrameService* camera_frames = nullptr;
  PermissionRequester* permissions = nullptr;
  PhotoGallery* gallery = nullptr;
  ShareSheet* share = nullptr;
  ScreenCapture* capture = nullptr;
  // Holds each frame back to real time, for a run on a real network; null runs frames as fast
  // as they come.
  FrameService* pacer = nullptr;
  // The physics engine under the world; null for one that simulates nothing (bodies stay put
  // and no ray meets them).
  std::function<std::unique_ptr<PhysicsEngine>()> physics;
};

}  // namespace hv

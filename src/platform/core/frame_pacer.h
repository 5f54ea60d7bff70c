#pragma once

namespace hv {

// Chooses which of a display's frames the app runs, so that it keeps to its frame rate on any
// screen, and how much real time each frame it runs covers. The window's loop and the page's
// animation frames ask it at every turn; a script's run does not, since its clock is its own.
//
//   double elapsed = 0;
//   if (pacer.Tick(now, engine.clock().frame_rate(), elapsed)) engine.StepAfter(elapsed);
class FramePacer {
 public:
  // A frame may cover no more real time than this: after a stall (a hidden page, a slow
  // load) countdowns and physics go on from where they were instead of leaping ahead.
  static constexpr double kMaxFrameSeconds = 0.25;
  // How early a frame may come and still count as due: a display's frames jitter around the
  // frame rate's interval, and one that is a hair early must not wait a whole display frame.
  static constexpr double kEarlyShare = 0.25;

  // At a display frame `now` real seconds from any fixed origin: true when a frame of
  // `frame_rate` frames a second is due, with `elapsed` the real seconds since the last frame
  // that ran (capped at kMaxFrameSeconds; the frame rate's interval for the first).
  bool Tick(double now, int frame_rate, double& elapsed);
  // When the next frame is due, in the same seconds, for a loop that sleeps until then.
  double next_due() const { return next_due_; }
  // The next Tick runs a frame, as the first one did: after a pause in which the display's
  // frames went elsewhere (a script's run).
  void Restart() { started_ = false; }

 private:
  bool started_ = false;
  double last_ = 0;
  double next_due_ = 0;
};

}  // namespace hv

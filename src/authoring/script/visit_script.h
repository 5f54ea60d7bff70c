#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

// A script of `visit run`: one command per line, blank lines and "#" comment lines skipped.
//
//   frames N          run N frames
//   wait SECONDS      run frames until that much scaled time has passed
//   tap TARGET        press and release over an element, or over a 3D object with a collider
//                     where its collider's centre shows through the main camera; such an
//                     object may also be named "Scene:Name" when no other object of its
//                     scene with a collider has that name
//   tap X Y           press and release at a screen point, in pixels from the bottom left
//   drag TARGET TARGET [TARGET...]
//   swipe X1 Y1 X2 Y2 press at one screen point, move to the other, release
//   turn YAW PITCH ROLL
//                     hold the device at an orientation, in degrees (see SensorScript)
//   orient ANGLE      turn the screen's picture against the device, as a phone held sideways
//                     does: 0 portrait, 90 turned anticlockwise, 180, 270 turned clockwise
//   key KEY           press a key of the keyboard: tab, shift+tab, enter, space, escape,
//                     left, right, up, down (see KeyboardFocus)
//   show              print the visible interface elements
//   state             print the app's state as one line of JSON
//   screenshot FILE   draw the screen into a PNG file (FILE ends in .png; quoted when it
//                     holds spaces)
//   quit              stop
//
// A TARGET is an element path as `show` prints it (in single quotes when it holds spaces) or
// a "text in double quotes" shown by one element. Inside quotes, \\ \" \' \n \r and \t escape.
class VisitScript {
 public:
  struct Target {
    enum class Kind { kPath, kText };
    Kind kind = Kind::kPath;
    std::string value;
    // As a script writes it.
    std::string ToString() const;
    // For a text in double quotes that reads as an element path ("Scene:Path/…"), a reminder
    // that paths take single quotes, with the path so written; empty otherwise.
    std::string QuotingHint() const;
    bool operator==(const Target&) const = default;
  };

  struct Command {
    enum class Kind {
      kFrames,
      kWait,
      kTap,
      kTapAt,
      kDrag,
      kSwipe,
      kTurn,
      kOrient,
      kKey,
      kShow,
      kA11y,
      kState,
      kScreenshot,
      kQuit
    };
    Kind kind = Kind::kShow;
    int line = 0;  // from 1
    int frames = 0;
    double seconds = 0;
    Target target;  // tap, and where a drag starts
    // Where a drag slides to, in order, before the release over the last one.
    std::vector<Target> through;
    std::string file;  // screenshot
    std::string key;   // key, as written: "tab", "shift+tab", "enter", ...
    // tap X Y; swipe X1 Y1 X2 Y2; turn YAW PITCH ROLL; orient ANGLE
    std::array<double, 4> numbers{};
    std::string text;  // the line as written, without surrounding blanks
  };

  struct Error {
    int line = 0;
    std::string message;
    // "line 3: ..."
    std::string ToString() const;
    bool operator==(const Error&) const = default;
  };

  static constexpr int kMaxFrames = 1'000'000;
  static constexpr double kMaxWaitSeconds = 3600;
  // What `key` takes, in its usage's order.
  static constexpr std::array<std::string_view, 9> kKeys = {
      "tab", "shift+tab", "enter", "space", "escape", "left", "right", "up", "down"};

  // Parses every line; each bad line gives one error and no command.
  static VisitScript Parse(std::string_view text);

  bool ok() const { return errors_.empty(); }
  const std::vector<Command>& commands() const { return commands_; }
  const std::vector<Error>& errors() const { return errors_; }

  // A path as a script token: bare, or in single quotes when it would not read back bare.
  static std::string QuotePath(std::string_view path);
  // Text in double quotes with the script's escapes, on one line.
  static std::string QuoteText(std::string_view text);

 private:
  std::vector<Command> commands_;
  std::vector<Error> errors_;
};

}  // namespace hv

#pragma once

#include <string>
#include <vector>

namespace hv {

// Facts about the device and the build that the app asks for but cannot know by itself.
class SystemInfo {
 public:
  virtual ~SystemInfo() = default;

  // A language name in English: "French", "English", "German", ... or "Unknown".
  virtual std::string SystemLanguage() const = 0;
  // Every language the visitor reads, most preferred first, in the same form; a device that
  // names one gives just SystemLanguage().
  virtual std::vector<std::string> SystemLanguages() const { return {SystemLanguage()}; }
  virtual std::string AppVersion() const = 0;
  // The visitor's own text size for every app, 1 as designed (a browser's root font size over
  // 16 pixels, say); and whether they asked apps to keep motion down. Both may change while the
  // app runs, so they are asked again rather than kept.
  virtual float SystemTextScale() const { return 1; }
  virtual bool SystemReducesMotion() const { return false; }
  virtual bool IsDevelopmentBuild() const = 0;

  // The installed service; until the composition root installs one, and after
  // Install(nullptr), a NullSystemInfo. Never null; not owned.
  static SystemInfo* Current();
  static void Install(SystemInfo* info);
};

}  // namespace hv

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
  virtual bool IsDevelopmentBuild() const = 0;

  // The installed service; until the composition root installs one, and after
  // Install(nullptr), a NullSystemInfo. Never null; not owned.
  static SystemInfo* Current();
  static void Install(SystemInfo* info);
};

}  // namespace hv

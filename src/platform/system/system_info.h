#pragma once

#include <string>

namespace hv {

// Facts about the device and the build that the app asks for but cannot know by itself.
class SystemInfo {
 public:
  virtual ~SystemInfo() = default;

  // A language name in English: "French", "English", "German", ... or "Unknown".
  virtual std::string SystemLanguage() const = 0;
  virtual std::string AppVersion() const = 0;
  virtual bool IsDevelopmentBuild() const = 0;

  // The installed service; until the composition root installs one, and after
  // Install(nullptr), a NullSystemInfo. Never null; not owned.
  static SystemInfo* Current();
  static void Install(SystemInfo* info);
};

}  // namespace hv

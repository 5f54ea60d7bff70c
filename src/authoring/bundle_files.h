#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hv {

// The files of a visit bundle, addressed by paths relative to the bundle's root with "/"
// separators ("pictures/map.png"). A folder on disk or the demo built into the binary.
class BundleFiles {
 public:
  virtual ~BundleFiles() = default;

  // The bytes of the file, or nothing when it is missing, unreadable or the path is unsafe.
  virtual std::optional<std::string> Read(std::string_view path) const = 0;

  // How the bundle is named in messages: its folder, or "built-in demo".
  virtual std::string Description() const = 0;

  // Whether `path` stays inside the bundle: relative, "/"-separated, no empty, "." or ".."
  // part, no backslash or NUL. Authored paths are outside input and must not reach elsewhere.
  static bool IsSafePath(std::string_view path);
};

}  // namespace hv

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

  // Whether a symbolic link on the way to `path` takes it out of the bundle. Read refuses
  // such a file: a bundle is published and handed around, and must not carry in what lies
  // elsewhere on the author's machine.
  virtual bool LeadsOutside(std::string_view /*path*/) const { return false; }

  // Why Read gave nothing for `path`, for messages: "leads out of the bundle …" or "is
  // missing".
  std::string WhyUnreadable(std::string_view path) const;

  // Whether `path` stays inside the bundle: relative, "/"-separated, no empty, "." or ".."
  // part, no backslash or NUL. Authored paths are outside input and must not reach elsewhere.
  static bool IsSafePath(std::string_view path);
};

}  // namespace hv

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hv {

// Lexical confinement of paths to a data folder, shared by the data folder backends.
class DataPath {
 public:
  // `path` normalised ("a//b/./c/" -> "a/b/c"), when it is absolute and names `root` or
  // something inside it; nullopt otherwise ("..", another folder, a relative path).
  static std::optional<std::string> Resolve(std::string_view root, std::string_view path);

  // The message for a refused path.
  static std::string OutsideError(std::string_view path, std::string_view root);
};

}  // namespace hv

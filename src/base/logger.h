#pragma once

#include <exception>
#include <string_view>

namespace hv {

// Log wrapper of the scene loader, the interest point and the tree game: silent in a release
// build unless _debug is set.
class Logger {
 public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception& exception);

  static inline bool _debug = false;

 private:
  static bool Enabled();
};

}  // namespace hv

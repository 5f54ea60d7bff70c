#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/status.h"

namespace hv {

// The gzip copy of a published file, written beside it as "<name>.gz" for a server that hands
// out a file's compressed copy as it stands (nginx's gzip_static): a first visit on a phone
// network downloads a third of the bytes, and the server compresses nothing per request.
class PrecompressedCopy {
 public:
  static constexpr std::string_view kSuffix = ".gz";
  // Smaller files gain less than a request's headers.
  static constexpr std::size_t kSmallest = 1024;

  // The gzip stream of `bytes`, or nothing when it is not worth a file: small, or saving under
  // a tenth (pictures and sounds come compressed).
  static std::optional<std::string> Gzip(std::string_view bytes);

  // Writes the copy of `target`'s `bytes` beside it, or removes an older copy when none is
  // worth writing: the server would hand out the older bytes in place of the new file's.
  static Status WriteBeside(const std::filesystem::path& target, std::string_view bytes);
};

}  // namespace hv

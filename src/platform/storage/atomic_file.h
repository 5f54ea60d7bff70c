#pragma once

#include <filesystem>
#include <string_view>

#include "platform/system/status.h"

namespace hv {

// Whole-file replacement that survives a crash: the target is left wholly old or wholly new.
class AtomicFile {
 public:
  // Writes `bytes` to a temporary file beside `target`, syncs it, renames it over `target` and
  // syncs the folder. The folder must exist. An existing target keeps its permissions.
  static Status Write(const std::filesystem::path& target, std::string_view bytes);

  // Whether `name` is the name of a temporary file that Write makes for a target named
  // `target_name`.
  static bool IsTemporaryName(std::string_view name, std::string_view target_name);

  // Removes temporary files of `target` left by processes that died mid-write. Temporaries of
  // live processes are left alone, since their writer may still rename them.
  static void RemoveStaleTemporaries(const std::filesystem::path& target);
};

}  // namespace hv

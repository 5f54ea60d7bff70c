#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/storage_result.h"

namespace hv {

// The bundle a new visit starts from: one interest point with every content (an
// introduction, a document, a panorama with one hotspot, a quiz), both language files with
// every key the app and the bundle use, and placeholder pictures at the sizes the screens show
// them. The app's own texts come from the demo; the visit's own texts say what to write there.
// It passes `visit check` and runs as it is.
class StarterBundleWriter {
 public:
  struct File {
    std::string path;  // in the bundle, with "/"
    std::string bytes;
  };

  // Every file of the starter bundle, visit.json first.
  static std::vector<File> Files();

  // Writes the files into `folder`, made with its parents if missing. A folder that already
  // holds anything is refused, so an author's work is never overwritten.
  static StorageResult Write(const std::filesystem::path& folder);
};

}  // namespace hv

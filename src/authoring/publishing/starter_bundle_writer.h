#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/status.h"

namespace hv {

// The bundle a new visit starts from: one interest point per game kind asked for (a quiz
// alone by default), the first with every content (an introduction, a document, a panorama
// with one hotspot, its game) and the others with an introduction and their game; both
// language files with every key the app and the bundle use; placeholder pictures at the sizes
// the screens show them; and "walk.script", which wins every game. The app's own texts come
// from the demo; the visit's own texts say what to write there. It passes `visit check` and
// runs as it is.
class StarterBundleWriter {
 public:
  struct File {
    std::string path;  // in the bundle, with "/"
    std::string bytes;
  };

  // Every file of the starter bundle for `kinds` (as KindsProblem accepts them), visit.json
  // first.
  static std::vector<File> Files(const std::vector<std::string>& kinds = {"quiz"});

  // Writes the files into `folder`, made with its parents if missing. A folder that already
  // holds anything is refused, so an author's work is never overwritten, and so is a list of
  // kinds that KindsProblem refuses.
  static Status Write(const std::filesystem::path& folder,
                      const std::vector<std::string>& kinds = {"quiz"});

  // Why `kinds` cannot make a starter (none, an unknown kind, a kind named twice); empty when
  // it can.
  static std::string KindsProblem(const std::vector<std::string>& kinds);
  // Every kind the app knows, in its own order.
  static std::vector<std::string> AllKinds();
};

}  // namespace hv

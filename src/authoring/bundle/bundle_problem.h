#pragma once

#include <string>
#include <vector>

namespace hv {

// One fault found in a visit bundle: the file, where in it (a JSON path such as
// "interest_points[2].game.kind", a line such as "line 12", or nothing for the whole file) and
// what is wrong, in words an author can act on.
struct BundleProblem {
  std::string file;
  std::string path;
  std::string message;

  std::string ToString() const {
    std::string text = file;
    if (!path.empty()) text += ": " + path;
    return text + ": " + message;
  }

  bool operator==(const BundleProblem&) const = default;
};

using BundleProblems = std::vector<BundleProblem>;

}  // namespace hv

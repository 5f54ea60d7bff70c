#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hv {

// The read-only text resources shipped with the app, addressed by a path without extension
// ("Languages/french").
class ResourceStore {
 public:
  virtual ~ResourceStore() = default;

  virtual std::optional<std::string> Load(const std::string& path) const = 0;

  // The installed service; until the composition root installs one, and after
  // Install(nullptr), an empty MemoryResourceStore. Never null; not owned.
  static ResourceStore* Current();
  static void Install(ResourceStore* store);

 protected:
  // The names tried for `path`, in order: with ".txt", with ".json", then as given when its
  // file name has no extension.
  static std::vector<std::string> Candidates(const std::string& path);
};

}  // namespace hv

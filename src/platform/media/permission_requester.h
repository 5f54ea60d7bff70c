#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

// The platform's runtime permissions (the camera, say), asked of the user at run time.
class PermissionRequester {
 public:
  using Callback = std::function<void(const std::string& permission)>;

  virtual ~PermissionRequester() = default;

  // Whether the user has granted `permission`.
  virtual bool HasPermission(std::string_view permission) const = 0;
  // Asks for each permission and answers each through `granted` or `denied`, also for one
  // granted earlier. Either callback may be empty.
  virtual void RequestPermissions(const std::vector<std::string>& permissions, Callback granted,
                                  Callback denied) = 0;

  // The installed requester; until the composition root installs one, a platform without
  // runtime permissions, where everything is granted. Not owned.
  static PermissionRequester* Current();
  static void Install(PermissionRequester* requester);
};

}  // namespace hv

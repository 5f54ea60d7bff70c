/*
 * Calls `granted` once per listed permission, in order, before returning; an empty callback is
 * skipped and the denial callback is unused.
 */
#include "platform/backends/desktop/desktop_permission_requester.h"

namespace hv {

void DesktopPermissionRequester::RequestPermissions(const std::vector<std::string>& permissions,
                                                    Callback granted, Callback) {
  for (const std::string& permission : permissions) {
    if (granted) granted(permission);
  }
}

}  // namespace hv

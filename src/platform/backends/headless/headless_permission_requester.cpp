/*
 * Records each permission and answers it at once through the matching callback, if set; granted_
 * is read anew for each one.
 */
#include "platform/backends/headless/headless_permission_requester.h"

namespace hv {

void HeadlessPermissionRequester::RequestPermissions(const std::vector<std::string>& permissions,
                                                     Callback granted, Callback denied) {
  for (const std::string& permission : permissions) {
    requests_.push_back(permission);
    const Callback& answer = granted_ ? granted : denied;
    if (answer) answer(permission);
  }
}

}  // namespace hv

#pragma once

#include "platform/media/permission_requester.h"

namespace hv {

// A desktop has no runtime permissions: what the user may use, the app may use, so every
// permission is granted, and each request is answered within the call.
class DesktopPermissionRequester : public PermissionRequester {
 public:
  bool HasPermission(std::string_view) const override { return true; }
  void RequestPermissions(const std::vector<std::string>& permissions, Callback granted,
                          Callback denied) override;
};

}  // namespace hv

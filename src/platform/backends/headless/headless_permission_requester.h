#pragma once

#include <string>
#include <vector>

#include "platform/media/permission_requester.h"

namespace hv {

// Permissions that the run grants or denies as a whole (granted by default). Each request is
// answered within the call and remembered for tests.
class HeadlessPermissionRequester : public PermissionRequester {
 public:
  void SetGranted(bool granted) { granted_ = granted; }
  bool granted() const { return granted_; }

  bool HasPermission(std::string_view) const override { return granted_; }
  void RequestPermissions(const std::vector<std::string>& permissions, Callback granted,
                          Callback denied) override;

  // Every permission asked for, in order.
  const std::vector<std::string>& requests() const { return requests_; }

 private:
  bool granted_ = true;
  std::vector<std::string> requests_;
};

}  // namespace hv

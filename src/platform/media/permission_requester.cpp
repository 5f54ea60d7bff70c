#include "platform/media/permission_requester.h"

namespace hv {
namespace {

class EverythingGranted : public PermissionRequester {
 public:
  bool HasPermission(std::string_view) const override { return true; }
  void RequestPermissions(const std::vector<std::string>& permissions, Callback granted,
                          Callback) override {
    for (const std::string& permission : permissions) {
      // Answers arrive before this call returns, in list order, and a repeated permission is
      // answered again.
      if (granted) granted(permission);
    }
  }
};

EverythingGranted g_default;
constinit PermissionRequester* g_current = nullptr;

}  // namespace

PermissionRequester* PermissionRequester::Current() { return g_current ? g_current : &g_default; }

void PermissionRequester::Install(PermissionRequester* requester) { g_current = requester; }

}  // namespace hv

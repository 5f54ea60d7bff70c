#pragma once

#include <sys/types.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/media/share_sheet.h"

namespace hv {

// Hands a file to the desktop's opener (`xdg-open FILE`, run without a shell), which shows it
// in the user's viewer, from which it can be sent on. Without a display or an opener, the
// file's path is printed for the user to take.
class DesktopShareSheet : public ShareSheet {
 public:
  explicit DesktopShareSheet(std::ostream& out, std::string opener = "xdg-open");
  ~DesktopShareSheet() override;
  DesktopShareSheet(const DesktopShareSheet&) = delete;
  DesktopShareSheet& operator=(const DesktopShareSheet&) = delete;

  Status ShareFile(const std::string& path) override;

 private:
  // Collects openers that have ended, without waiting for the others.
  void Reap();

  std::ostream& out_;
  std::string opener_;
  std::vector<pid_t> children_;
};

}  // namespace hv

#pragma once

#include <string>
#include <vector>

#include "platform/media/share_sheet.h"

namespace hv {

// A share sheet that logs the file it is offered, so that a run's transcript shows the request.
class HeadlessShareSheet : public ShareSheet {
 public:
  Status ShareFile(const std::string& path) override;

  // The path of every file shared, in order.
  const std::vector<std::string>& shared() const { return shared_; }

 private:
  std::vector<std::string> shared_;
};

}  // namespace hv

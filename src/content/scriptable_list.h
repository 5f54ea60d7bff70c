#pragma once

#include <vector>

#include "platform/core/asset.h"

namespace hv {

// An ordered list of assets; the app keeps every interest point in one, in visit order.
class ScriptableList : public Asset {
  HV_KIND(ScriptableList)

 public:
  std::vector<Asset*> _list;
};

}  // namespace hv

/*
 * Forwards a button press to the header, looked up at each call.
 */
#include "app/header_wrapper.h"

#include "app/header_manager.h"

namespace hv {

void HeaderWrapper::ReturnToMap() {
  if (HeaderManager* header = HeaderManager::Instance()) header->OpenMap();
}

}  // namespace hv

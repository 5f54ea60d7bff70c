#pragma once

#include <memory>
#include <string>

#include "platform/net/http_client.h"

namespace hv {

// The HTTP client of a run without a network: every request fails at once, so a download
// ends with a clear error instead of waiting for an answer that cannot come.
class NullHttpClient : public HttpClient {
 public:
  std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpHeaders& headers) override;
  void Poll() override {}
};

}  // namespace hv

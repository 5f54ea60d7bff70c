/*
 * Returns requests that have already failed, so callers see them done without waiting for a poll.
 */
#include "platform/net/null_http_client.h"

namespace hv {

std::shared_ptr<HttpRequest> NullHttpClient::Get(const std::string& url,
                                                 const HttpHeaders& headers) {
  auto request = std::make_shared<HttpRequest>(url, headers);
  Fail(*request, "no HTTP client is installed");
  return request;
}

}  // namespace hv

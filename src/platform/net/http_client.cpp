/*
 * Holds the installed client, with a failing one as fallback, and gives clients the shared ways to
 * finish a request.
 */
#include "platform/net/http_client.h"

#include "platform/net/null_http_client.h"

namespace hv {
namespace {
constinit HttpClient* g_current = nullptr;
}  // namespace

HttpClient* HttpClient::Current() {
  // Built on first use and never destroyed, so a service asked for during exit still answers.
  static NullHttpClient* const fallback = new NullHttpClient();
  return g_current ? g_current : fallback;
}

void HttpClient::Install(HttpClient* client) { g_current = client; }

void HttpClient::Answer(HttpRequest& request, int status, std::string body) {
  request.status_ = status;
  request.body_ = std::move(body);
  // Status 404 gives "HTTP 404", while 302 leaves the error empty and so counts as success.
  request.error_ = status >= 400 ? "HTTP " + std::to_string(status) : std::string();
  request.done_ = true;
}

std::string HttpClient::TooLargeError(std::size_t max_body_bytes) {
  return "the answer is larger than the download size cap of " + std::to_string(max_body_bytes) +
         " bytes";
}

void HttpClient::Fail(HttpRequest& request, std::string error) {
  request.status_ = 0;
  request.body_.clear();
  // HttpRequest::Succeeded() reads an empty error as success, so a failure without a message gets
  // a general one.
  request.error_ = error.empty() ? std::string("request failed") : std::move(error);
  request.done_ = true;
}

}  // namespace hv

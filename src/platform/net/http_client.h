#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/frame_service.h"
#include "platform/net/http_request.h"

namespace hv {

// GET requests whose transfers advance in Poll(), which the engine calls once per frame on the
// main thread; nothing completes between polls, so results arrive at a frame boundary. The
// composition root adds the client to the engine's frame services, whose frame start polls.
class HttpClient : public FrameService {
 public:
  virtual ~HttpClient() = default;

  // Starts a request. Failures to start (a bad URL, an unsupported scheme) are reported through
  // the request, never thrown.
  virtual std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpHeaders& headers) = 0;
  std::shared_ptr<HttpRequest> Get(const std::string& url) { return Get(url, {}); }
  virtual void Poll() = 0;
  void OnFrameStart() override { Poll(); }

  // Limits for requests started afterwards.
  void SetTimeouts(double connect_seconds, double total_seconds) {
    connect_timeout_ = connect_seconds;
    total_timeout_ = total_seconds;
  }
  double ConnectTimeout() const { return connect_timeout_; }
  double TotalTimeout() const { return total_timeout_; }
  // The download size cap: an answer whose body is longer fails with TooLargeError(), so that a
  // broken server cannot exhaust memory. For requests started afterwards.
  void SetMaxBodyBytes(std::size_t bytes) { max_body_bytes_ = bytes; }
  std::size_t MaxBodyBytes() const { return max_body_bytes_; }
  static constexpr std::size_t kDefaultMaxBodyBytes = 32u << 20;

  // The installed service; until the composition root installs one, and after
  // Install(nullptr), a NullHttpClient that fails every request. Never null; not owned.
  static HttpClient* Current();
  static void Install(HttpClient* client);

 protected:
  // Sets the result of `request`; an HTTP status of 400 or more makes it an error.
  static void Answer(HttpRequest& request, int status, std::string body);
  static void Fail(HttpRequest& request, std::string error);
  static std::string TooLargeError(std::size_t max_body_bytes);

 private:
  double connect_timeout_ = 10;
  double total_timeout_ = 30;
  std::size_t max_body_bytes_ = kDefaultMaxBodyBytes;
};

}  // namespace hv

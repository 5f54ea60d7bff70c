#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/async_operation.h"

namespace hv {

class HttpClient;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One GET request. Its result is set once, by the client that made it, on the main thread.
class HttpRequest : public AsyncOperation {
 public:
  HttpRequest(std::string url, HttpHeaders headers)
      : url_(std::move(url)), headers_(std::move(headers)) {}

  bool IsDone() const override { return done_; }
  // Done with an answer whose status is below 400.
  bool Succeeded() const { return done_ && error_.empty(); }
  // The HTTP status, 0 while running or when no answer came.
  int Status() const { return status_; }
  // The answer's body; kept for error statuses too.
  const std::string& Body() const { return body_; }
  // Why the request failed ("HTTP 404", a connection or time-out message); empty otherwise.
  const std::string& Error() const { return error_; }

  const std::string& Url() const { return url_; }
  const HttpHeaders& Headers() const { return headers_; }

 private:
  friend class HttpClient;

  std::string url_;
  HttpHeaders headers_;
  bool done_ = false;
  int status_ = 0;
  std::string body_;
  std::string error_;
};

}  // namespace hv

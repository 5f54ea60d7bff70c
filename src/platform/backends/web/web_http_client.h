#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/http_client.h"

namespace hv {

// GET requests through the browser's fetch. Answers arrive between frames and are handed to
// their requests at the next Poll, so they reach the app at a frame boundary like every other
// client's.
class WebHttpClient : public HttpClient {
 public:
  WebHttpClient();
  ~WebHttpClient() override;

  std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpHeaders& headers) override;
  void Poll() override;
  // Requests whose answers have not been handed over yet.
  std::size_t in_flight() const { return pending_.size(); }

  // What a fetch ended with, kept until the next Poll. Public for the fetch callbacks.
  struct Outcome {
    unsigned id = 0;
    int status = 0;  // 0: no answer
    std::string body;
    std::string error;
  };
  static void Finished(Outcome outcome);

 private:
  struct Pending {
    unsigned id;
    std::shared_ptr<HttpRequest> request;
  };
  std::vector<Pending> pending_;
};

}  // namespace hv

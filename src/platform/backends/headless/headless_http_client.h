#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http_client.h"

namespace hv {

// A scripted network: each URL answers as the test says after a set number of Poll() calls;
// any other URL is refused. Every request is recorded with its headers.
class HeadlessHttpClient : public HttpClient {
 public:
  struct Record {
    std::string url;
    HttpHeaders headers;
  };

  ~HeadlessHttpClient() override;

  using HttpClient::Get;
  std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpHeaders& headers) override;
  // Requests complete in the order they were started; polls = 0 completes within Get().
  void Poll() override;

  // The answer to every later request for `url`.
  void SetResponse(const std::string& url, int status, std::string body, int polls = 1);
  // A failure without an answer ("Connection timed out", ...) for every later request for `url`.
  void SetFailure(const std::string& url, std::string error, int polls = 1);
  void ClearScript() { script_.clear(); }

  const std::vector<Record>& Requests() const { return requests_; }
  size_t PendingCount() const { return pending_.size(); }

 private:
  struct Script {
    int status = 0;
    std::string body;
    std::string error;
    int polls = 1;
  };
  struct Pending {
    std::shared_ptr<HttpRequest> request;
    Script script;
    int polls_left;
    std::size_t max_body_bytes;
  };

  void Complete(Pending& pending);

  std::map<std::string, Script> script_;
  std::vector<Pending> pending_;
  std::vector<Record> requests_;
};

}  // namespace hv

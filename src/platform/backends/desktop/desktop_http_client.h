#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/net/http_client.h"

namespace hv {

// HTTP and HTTPS on libcurl's multi interface. All work happens inside Poll() and Get() on the
// calling thread, without blocking, so results land on the main thread at a frame boundary.
class DesktopHttpClient : public HttpClient {
 public:
  DesktopHttpClient();
  ~DesktopHttpClient() override;
  DesktopHttpClient(const DesktopHttpClient&) = delete;
  DesktopHttpClient& operator=(const DesktopHttpClient&) = delete;

  using HttpClient::Get;
  std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpHeaders& headers) override;
  void Poll() override;

  size_t RunningCount() const { return transfers_.size(); }

 private:
  struct Transfer;

  static size_t AppendBody(char* data, size_t size, size_t count, void* user);
  void Finish(void* easy, int code);

  void* multi_;
  std::map<void*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace hv

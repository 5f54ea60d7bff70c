/*
 * Runs HTTP transfers on one libcurl multi handle, driven from the caller's thread. Get checks the
 * URL and headers, sets up an easy handle and parks its Transfer in transfers_; if a step goes
 * wrong, the request it returns has already failed. Poll then moves the transfers forward,
 * AppendBody gathers the body as it arrives, and Finish turns a completed transfer into an answer
 * or a failure. Destroying the client fails the requests still running.
 */
#include "platform/backends/desktop/desktop_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace hv {

struct DesktopHttpClient::Transfer {
  std::shared_ptr<HttpRequest> request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  size_t max_body_bytes = 0;
  bool too_large = false;
  char error[CURL_ERROR_SIZE] = {};

  // The easy handle goes first because libcurl keeps a pointer to the header list and does not
  // copy it.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

namespace {

void InitialiseCurlOnce() {
  // Before any other thread can use libcurl; never cleaned up, as the process owns it.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
}

bool HasScheme(const std::string& url, std::string_view scheme) {
  if (url.size() <= scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  }
  return true;
}

// CR or LF in a header would let a caller smuggle extra headers or a second request.
bool IsHeaderSafe(const std::string& text) {
  // A NUL counts too, since the header reaches libcurl as a C string and would be cut off there.
  return text.find_first_of("\r\n") == std::string::npos && text.find('\0') == std::string::npos;
}

long Milliseconds(double seconds) {
  if (!(seconds > 0)) return 0;  // 0 means no limit to libcurl
  // Capped at a day, which still fits a 32-bit long: 1.5 gives 1500, 100000 gives 86400000.
  return static_cast<long>(std::min(seconds * 1000.0, 24.0 * 3600.0 * 1000.0));
}

}  // namespace

size_t DesktopHttpClient::AppendBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // With a limit of 10 and 8 bytes held, a chunk of 2 is taken, while one of 3 stops the transfer
  // and none of it is stored.
  if (transfer->body.size() + bytes > transfer->max_body_bytes) {
    transfer->too_large = true;
    return 0;  // makes libcurl abort the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

DesktopHttpClient::DesktopHttpClient() {
  InitialiseCurlOnce();
  multi_ = curl_multi_init();
}

DesktopHttpClient::~DesktopHttpClient() {
  CURLM* multi = static_cast<CURLM*>(multi_);
  for (auto& [easy, transfer] : transfers_) {
    if (multi) curl_multi_remove_handle(multi, static_cast<CURL*>(easy));
    // A frame task may still hold the request; it must see it end rather than wait forever.
    Fail(*transfer->request, "request cancelled");
  }
  transfers_.clear();
  if (multi) curl_multi_cleanup(multi);
}

std::shared_ptr<HttpRequest> DesktopHttpClient::Get(const std::string& url,
                                                    const HttpHeaders& headers) {
  auto request = std::make_shared<HttpRequest>(url, headers);
  if (!HasScheme(url, "http://") && !HasScheme(url, "https://")) {
    Fail(*request, "unsupported URL '" + url + "': only http and https are allowed");
    return request;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->max_body_bytes = MaxBodyBytes();
  for (const auto& [name, value] : headers) {
    if (name.empty() || !IsHeaderSafe(name) || !IsHeaderSafe(value) ||
        name.find(':') != std::string::npos) {
      Fail(*request, "invalid request header '" + name + "'");
      return request;
    }
    // A failed append returns null and leaves the old list intact, so the list is replaced only on
    // success and ~Transfer can free it on the error path.
    curl_slist* grown = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    if (!grown) {
      Fail(*request, "out of memory");
      return request;
    }
    transfer->headers = grown;
  }
  transfer->easy = curl_easy_init();
  if (!multi_ || !transfer->easy) {
    Fail(*request, "cannot start an HTTP transfer");
    return request;
  }
  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // A server-given address or redirect must never reach file://, ftp:// and the like.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(ConnectTimeout()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(TotalTimeout()));
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
  // The Transfer lives on the heap, so this pointer and the error buffer stay valid when its
  // unique_ptr moves into the map.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    Fail(*request, "cannot start an HTTP transfer");
    return request;
  }
  transfers_[easy] = std::move(transfer);
  return request;
}

void DesktopHttpClient::Poll() {
  if (!multi_ || transfers_.empty()) return;
  CURLM* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    // Both fields are passed by value because Finish removes the handle, after which the message
    // may no longer be read.
    if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
  }
}

void DesktopHttpClient::Finish(void* easy, int code) {
  auto it = transfers_.find(easy);
  if (it == transfers_.end()) return;
  std::unique_ptr<Transfer> transfer = std::move(it->second);
  transfers_.erase(it);
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);

  const auto result = static_cast<CURLcode>(code);
  // A completed 404 ends here too, as libcurl is not told to treat error statuses as failures.
  if (result == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    Answer(*transfer->request, static_cast<int>(status), std::move(transfer->body));
  } else if (transfer->too_large) {
    // Stopping from AppendBody reaches libcurl as a plain write error, so the flag is what gives
    // the real reason.
    Fail(*transfer->request, TooLargeError(transfer->max_body_bytes));
  } else {
    Fail(*transfer->request,
         transfer->error[0] ? std::string(transfer->error) : curl_easy_strerror(result));
  }
}

}  // namespace hv

/*
 * Runs GET requests through Emscripten's fetch and completes them in Poll. Get records the request
 * as pending under a fresh id and sends that id along as the fetch's user data; OnDone turns the
 * finished fetch into an Outcome in a list shared by every client. Poll claims the outcomes whose
 * ids it has pending. Since only a number travels with the fetch, the callback never touches a
 * client that may be gone.
 */
#include "platform/backends/web/web_http_client.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

namespace hv {
namespace {

// Outcomes of every client, waiting for their client's Poll; a client gone meanwhile simply
// never claims them.
std::vector<WebHttpClient::Outcome>& Arrived() {
  static std::vector<WebHttpClient::Outcome> arrived;
  return arrived;
}

// Counts across all clients, because they share one list of outcomes and an id must match only one
// request.
unsigned NextId() {
  static unsigned next = 0;
  return ++next;
}

void OnDone(emscripten_fetch_t* fetch) {
  WebHttpClient::Outcome outcome;
  outcome.id = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(fetch->userData));
  outcome.status = fetch->status;
  if (fetch->status == 0) {
    // The browser tells no more than that: no answer, a refused connection or a time-out.
    outcome.error = "no answer from the server";
  } else {
    // Copied before the close below, which frees the fetch's data. An answer such as 404 comes
    // this way too, with its body.
    outcome.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  }
  emscripten_fetch_close(fetch);
  WebHttpClient::Finished(std::move(outcome));
}

}  // namespace

WebHttpClient::WebHttpClient() = default;
WebHttpClient::~WebHttpClient() = default;

void WebHttpClient::Finished(Outcome outcome) { Arrived().push_back(std::move(outcome)); }

std::shared_ptr<HttpRequest> WebHttpClient::Get(const std::string& url,
                                                const HttpHeaders& headers) {
  auto request = std::make_shared<HttpRequest>(url, headers);
  // Only full addresses pass. Any other request is failed before it is returned, and nothing is
  // left pending for it.
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    Fail(*request, "unsupported address: " + url);
    return request;
  }
  const unsigned id = NextId();
  // This shared pointer keeps the request alive until its outcome is polled, even if the caller
  // drops its own.
  pending_.push_back({id, request});

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  // The fetch counts in milliseconds, so a limit of 30 becomes 30000.
  attr.timeoutMSecs = static_cast<unsigned long>(TotalTimeout() * 1000);
  attr.userData = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
  attr.onsuccess = OnDone;
  attr.onerror = OnDone;
  // Header names and values, then a null, as the fetch API wants them.
  std::vector<const char*> header_list;
  for (const auto& [name, value] : headers) {
    header_list.push_back(name.c_str());
    header_list.push_back(value.c_str());
  }
  header_list.push_back(nullptr);
  attr.requestHeaders = header_list.data();
  emscripten_fetch(&attr, url.c_str());
  return request;
}

void WebHttpClient::Poll() {
  std::vector<Outcome>& arrived = Arrived();
  for (auto it = arrived.begin(); it != arrived.end();) {
    auto mine = std::find_if(pending_.begin(), pending_.end(),
                             [&](const Pending& p) { return p.id == it->id; });
    // Another client's outcome, or one whose client is gone, stays in the list.
    if (mine == pending_.end()) {
      ++it;
      continue;
    }
    if (it->status == 0) {
      Fail(*mine->request, it->error);
    } else {
      // Every status but 0 counts as an answer, 404 included. The body can be moved out because
      // the outcome is erased below.
      Answer(*mine->request, it->status, std::move(it->body));
    }
    pending_.erase(mine);
    it = arrived.erase(it);
  }
}

}  // namespace hv

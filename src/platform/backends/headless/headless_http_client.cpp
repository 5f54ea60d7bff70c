/*
 * Plays back scripted answers to requests without a network. Get copies the script for the URL
 * into a pending entry, Poll counts the entries down, and Complete turns each one into a failure
 * or an answer. Because the script and the size limit are taken when the request starts, later
 * script changes affect only later requests.
 */
#include "platform/backends/headless/headless_http_client.h"

namespace hv {

HeadlessHttpClient::~HeadlessHttpClient() {
  // A frame task may still hold a request; it must see it end rather than wait forever.
  for (auto& pending : pending_) Fail(*pending.request, "request cancelled");
}

std::shared_ptr<HttpRequest> HeadlessHttpClient::Get(const std::string& url,
                                                     const HttpHeaders& headers) {
  requests_.push_back({url, headers});
  auto request = std::make_shared<HttpRequest>(url, headers);
  Script script;
  if (auto it = script_.find(url); it != script_.end()) {
    script = it->second;
  } else {
    script.error = "Failed to connect to " + url + ": Connection refused";
  }
  Pending pending{request, script, script.polls, MaxBodyBytes()};
  if (pending.polls_left <= 0) {
    Complete(pending);
  } else {
    pending_.push_back(std::move(pending));
  }
  return request;
}

void HeadlessHttpClient::Poll() {
  std::vector<Pending> still_running;
  std::vector<Pending> finished;
  for (auto& pending : pending_) {
    // A request with polls = 2 drops to 1 on the first Poll and completes on the second.
    if (--pending.polls_left <= 0) {
      finished.push_back(std::move(pending));
    } else {
      still_running.push_back(std::move(pending));
    }
  }
  // pending_ is put in order before any request completes, so a Get made during completion would
  // add to the new list and not disturb the loop.
  pending_ = std::move(still_running);
  for (auto& pending : finished) Complete(pending);
}

void HeadlessHttpClient::SetResponse(const std::string& url, int status, std::string body,
                                     int polls) {
  script_[url] = Script{status, std::move(body), "", polls};
}

void HeadlessHttpClient::SetFailure(const std::string& url, std::string error, int polls) {
  // Complete recognises a failure by its non-empty text; an empty one would be delivered as an
  // answer with status 0.
  if (error.empty()) error = "request failed";
  script_[url] = Script{0, "", std::move(error), polls};
}

void HeadlessHttpClient::Complete(Pending& pending) {
  // A scripted failure comes before the size check, and a body of exactly the limit is still
  // accepted.
  if (!pending.script.error.empty()) {
    Fail(*pending.request, pending.script.error);
  } else if (pending.script.body.size() > pending.max_body_bytes) {
    Fail(*pending.request, TooLargeError(pending.max_body_bytes));
  } else {
    Answer(*pending.request, pending.script.status, pending.script.body);
  }
}

}  // namespace hv

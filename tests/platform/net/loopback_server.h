#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace hv::test {

// A real HTTP server on 127.0.0.1 and a free port, serving on its own thread:
//   /text     200 "hello from loopback"
//   /missing  404 "no such page"
//   /echo     200 with the request's Accept and X-Visit headers, one per line
//   /silent   accepts and never answers until the server stops
class LoopbackServer {
 public:
  LoopbackServer() {
    server_.Get("/text", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello from loopback", "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("Accept: " + req.get_header_value("Accept") +
                          "\nX-Visit: " + req.get_header_value("X-Visit"),
                      "text/plain");
    });
    server_.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      // Bounded, so a broken test cannot hang the suite.
      released_.wait_for(lock, std::chrono::seconds(20), [this] { return stopping_; });
      res.set_content("too late", "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only reaches a server that is running.
    for (int i = 0; i < 2000 && !server_.is_running(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  ~LoopbackServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }

  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
};

}  // namespace hv::test

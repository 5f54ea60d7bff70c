#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hv::test {

// A content server on 127.0.0.1 and a free port, on its own thread. It serves the version list
// at "/Languages/getAllEnabled/" and each language file at "/Sentences/get/<name>", as the test
// sets them; a route can answer with any status or stall until the server stops.
class LanguageServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    bool stall = false;
  };
  struct Received {
    std::string path;
    std::string accept;
  };

  LanguageServer() {
    server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      Answer answer;
      {
        std::unique_lock lock(mutex_);
        received_.push_back({req.path, req.get_header_value("Accept")});
        const auto it = answers_.find(req.path);
        if (it == answers_.end()) {
          answer = {404, "no such page"};
        } else {
          answer = it->second;
        }
        if (answer.stall) {
          // Bounded, so a broken test cannot hang the suite.
          released_.wait_for(lock, std::chrono::seconds(20), [this] { return stopping_; });
        }
      }
      res.status = answer.status;
      res.set_content(answer.body, "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 2000 && !server_.is_running(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  ~LanguageServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }

  LanguageServer(const LanguageServer&) = delete;
  LanguageServer& operator=(const LanguageServer&) = delete;

  // The base address, ending with "/".
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  void SetVersionList(std::string body, int status = 200) {
    Set("/Languages/getAllEnabled/", {status, std::move(body)});
  }
  void SetLanguageFile(const std::string& name, std::string body, int status = 200) {
    Set("/Sentences/get/" + name, {status, std::move(body)});
  }
  void Set(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
  }

  std::vector<Received> ReceivedRequests() const {
    std::lock_guard lock(mutex_);
    return received_;
  }
  // The paths asked for, in order of arrival.
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const Received& r : ReceivedRequests()) paths.push_back(r.path);
    return paths;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  std::map<std::string, Answer> answers_;
  std::vector<Received> received_;
  bool stopping_ = false;
};

}  // namespace hv::test

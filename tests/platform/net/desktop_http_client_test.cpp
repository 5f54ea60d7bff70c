#include "platform/backends/desktop/desktop_http_client.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "loopback_server.h"
#include "platform/core/scene_object.h"
#include "platform/core/task.h"
#include "support/world_test.h"

namespace hv {
namespace {

using test::LoopbackServer;

// Polls as a frame loop would, with a short pause for each frame. The cap only keeps a broken
// client from hanging the suite; no assertion depends on how long it took.
bool PollUntilDone(HttpClient& client, const HttpRequest& request) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!request.IsDone() && std::chrono::steady_clock::now() < give_up) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return request.IsDone();
}

// A TCP socket on a loopback port that refuses or ignores connections: bound only (a connect
// is refused), or listening with a full queue that is never accepted (a connect hangs).
class LoopbackSocket {
 public:
  enum class Mode { kRefusing, kQueueFull };

  explicit LoopbackSocket(Mode mode) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return;
    }
    port_ = ntohs(address.sin_port);
    if (mode == Mode::kRefusing) return;
    ::listen(fd_, 0);
    // Connections that are never accepted fill the queue; once one handshake hangs, every
    // later one hangs too. Waiting for that, rather than for a set time, holds on a busy machine.
    for (int i = 0; i < 16; ++i) {
      int client = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      ::connect(client, reinterpret_cast<sockaddr*>(&address), length);
      fillers_.push_back(client);
      pollfd pending{client, POLLOUT, 0};
      if (::poll(&pending, 1, 200) == 0) break;
    }
  }
  ~LoopbackSocket() {
    for (int fd : fillers_) ::close(fd);
    if (fd_ >= 0) ::close(fd_);
  }
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;

  int port() const { return port_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::vector<int> fillers_;
};

class DesktopHttpClientTest : public ::testing::Test {
 protected:
  LoopbackServer server_;
  DesktopHttpClient client_;
};

TEST_F(DesktopHttpClientTest, AnswersWithStatusAndBodyOnlyThroughPolls) {
  auto request = client_.Get(server_.Url("/text"));
  // Get() only starts the transfer: nothing can arrive before a poll.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(client_.RunningCount(), 1u);

  ASSERT_TRUE(PollUntilDone(client_, *request));
  EXPECT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(request->Status(), 200);
  EXPECT_EQ(request->Body(), "hello from loopback");
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(request->Url(), server_.Url("/text"));
  EXPECT_EQ(client_.RunningCount(), 0u);
}

TEST_F(DesktopHttpClientTest, AStatusOf400OrMoreIsAnErrorThatKeepsTheBody) {
  auto request = client_.Get(server_.Url("/missing"));
  ASSERT_TRUE(PollUntilDone(client_, *request));
  EXPECT_FALSE(request->Succeeded());
  EXPECT_EQ(request->Status(), 404);
  EXPECT_EQ(request->Error(), "HTTP 404");
  EXPECT_EQ(request->Body(), "no such page");
}

TEST_F(DesktopHttpClientTest, SendsTheRequestHeaders) {
  auto request =
      client_.Get(server_.Url("/echo"), {{"Accept", "application/json"}, {"X-Visit", "7"}});
  ASSERT_TRUE(PollUntilDone(client_, *request));
  ASSERT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(request->Body(), "Accept: application/json\nX-Visit: 7");
}

TEST_F(DesktopHttpClientTest, RequestsThatMustNotBeSentFailAtOnce) {
  struct Case {
    std::string url;
    HttpHeaders headers;
    std::string error_part;
  };
  const std::vector<Case> cases = {
      {"file:///etc/passwd", {}, "only http and https"},
      {"ftp://127.0.0.1/", {}, "only http and https"},
      {"", {}, "unsupported URL"},
      {server_.Url("/echo"), {{"X-Visit", "1\r\nX-Injected: 1"}}, "invalid request header"},
      {server_.Url("/echo"), {{"X-Bad\n", "1"}}, "invalid request header"},
      {server_.Url("/echo"), {{"X:Visit", "1"}}, "invalid request header"},
      {server_.Url("/echo"), {{"", "1"}}, "invalid request header"},
  };
  for (const auto& c : cases) {
    auto request = client_.Get(c.url, c.headers);
    EXPECT_TRUE(request->IsDone()) << c.url;
    EXPECT_FALSE(request->Succeeded()) << c.url;
    EXPECT_EQ(request->Status(), 0) << c.url;
    EXPECT_NE(request->Error().find(c.error_part), std::string::npos) << request->Error();
  }
  EXPECT_EQ(client_.RunningCount(), 0u);
}

TEST_F(DesktopHttpClientTest, ARefusedConnectionIsAnErrorWithoutStatus) {
  LoopbackSocket refusing(LoopbackSocket::Mode::kRefusing);
  ASSERT_GT(refusing.port(), 0);
  auto request = client_.Get(refusing.Url());
  ASSERT_TRUE(PollUntilDone(client_, *request));
  EXPECT_FALSE(request->Succeeded());
  EXPECT_EQ(request->Status(), 0);
  EXPECT_NE(request->Error().find("Couldn't connect"), std::string::npos) << request->Error();
}

TEST_F(DesktopHttpClientTest, AServerThatNeverAnswersEndsInTheTotalTimeOut) {
  client_.SetTimeouts(5, 0.3);
  auto silent = client_.Get(server_.Url("/silent"));
  auto quick = client_.Get(server_.Url("/text"));

  // Polls return at once: the quick answer lands while the silent one is still running.
  client_.Poll();
  EXPECT_FALSE(silent->IsDone());
  ASSERT_TRUE(PollUntilDone(client_, *quick));
  EXPECT_TRUE(quick->Succeeded());
  EXPECT_FALSE(silent->IsDone());

  ASSERT_TRUE(PollUntilDone(client_, *silent));
  EXPECT_FALSE(silent->Succeeded());
  EXPECT_EQ(silent->Status(), 0);
  EXPECT_NE(silent->Error().find("timed out"), std::string::npos) << silent->Error();
}

TEST_F(DesktopHttpClientTest, AConnectionThatIsNeverAcceptedEndsInTheConnectTimeOut) {
  LoopbackSocket full(LoopbackSocket::Mode::kQueueFull);
  ASSERT_GT(full.port(), 0);
  // The total limit is far away: only the connect limit can end this request in time.
  client_.SetTimeouts(0.2, 60);
  auto request = client_.Get(full.Url());
  ASSERT_TRUE(PollUntilDone(client_, *request));
  EXPECT_FALSE(request->Succeeded());
  // libcurl words it "Failed to connect ... Timeout" or "Connection timeout after 200 ms",
  // depending on where in the handshake the limit struck.
  std::string error = request->Error();
  std::transform(error.begin(), error.end(), error.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  EXPECT_NE(error.find("timeout"), std::string::npos) << request->Error();
  EXPECT_NE(error.find("connect"), std::string::npos) << request->Error();
}

TEST_F(DesktopHttpClientTest, AnAnswerOverTheSizeCapFails) {
  EXPECT_EQ(client_.MaxBodyBytes(), 32u << 20);
  client_.SetMaxBodyBytes(5);
  auto request = client_.Get(server_.Url("/text"));
  ASSERT_TRUE(PollUntilDone(client_, *request));
  EXPECT_FALSE(request->Succeeded());
  EXPECT_EQ(request->Error(), "the answer is larger than the download size cap of 5 bytes");
}

TEST_F(DesktopHttpClientTest, RequestsStillRunningWhenTheClientGoesAreCancelled) {
  auto request = std::make_unique<DesktopHttpClient>()->Get(server_.Url("/silent"));
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Error(), "request cancelled");
}

// Waits for a request in a frame task, as the language download does.
class Downloader : public Component {
  HV_KIND(Downloader)

 public:
  Downloader(HttpClient* client, std::string url) : client_(client), url_(std::move(url)) {}

  std::string body;
  unsigned long long done_frame = 0;

 protected:
  void OnFirstFrame() override { StartTask(Download()); }

 private:
  Task Download() {
    auto request = client_->Get(url_, {{"Accept", "text/plain"}});
    co_await WaitUntilDone(request);
    body = request->Body();
    done_frame = Engine::Current().clock().frame_count();
  }

  HttpClient* client_;
  std::string url_;
};

class HttpClientInFrameLoopTest : public test::WorldTest {
 protected:
  LoopbackServer server_;
  DesktopHttpClient client_;
};

TEST_F(HttpClientInFrameLoopTest, TheEnginePollsTheClientOncePerFrame) {
  engine().AddFrameService(&client_);
  Downloader* downloader = nullptr;
  Register("S", [&](Scene& s) {
    downloader = s.CreateRoot("D")->AddComponent<Downloader>(&client_, server_.Url("/text"));
  });
  Load("S");
  for (int frame = 0; frame < 5000 && downloader->body.empty(); ++frame) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(downloader->body, "hello from loopback");
  EXPECT_GT(downloader->done_frame, 1u);
  engine().RemoveFrameService(&client_);
}

}  // namespace
}  // namespace hv

// `visit publish` output served by a real nginx on loopback, and `visit run --server` fetching a
// newer language file from it into the data folder, for the two languages of every visit and
// for one more.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "authoring/bundle_fixture.h"
#include "e2e/in_process_run.h"
#include "e2e/visit_program.h"
#include "platform/backends/posix/posix_preference_store.h"
#include "support/temp_folder.h"

namespace hv::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// nginx lives in /usr/sbin on Debian, which a user's PATH often leaves out.
std::optional<std::filesystem::path> FindNginx() {
  std::vector<std::filesystem::path> folders;
  // With PATH unset, only the fixed folders added below are tried.
  if (const char* path = std::getenv("PATH")) {
    std::string list = path;
    // Splits at each colon and skips empty entries. For "/bin::/usr/bin" (14 characters) it takes
    // 0 to 4, skips the empty piece at 5, then finds no further colon, so `end` becomes 14 and the
    // last folder is taken too; `start` is then 15 and the loop ends.
    for (std::size_t start = 0; start <= list.size();) {
      const std::size_t end = std::min(list.find(':', start), list.size());
      if (end > start) folders.emplace_back(list.substr(start, end - start));
      start = end + 1;
    }
  }
  // Appended last, so an nginx on the PATH wins over one in these folders.
  folders.insert(folders.end(), {"/usr/sbin", "/sbin", "/usr/local/sbin"});
  for (const std::filesystem::path& folder : folders) {
    const std::filesystem::path candidate = folder / "nginx";
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

// A loopback port that nothing listens on right now.
int FreePort() {
  const int socket_fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port, which getsockname then reads back. If either call
  // fails, the function returns 0.
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  int port = 0;
  if (bind(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      getsockname(socket_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  // The port has to be released before nginx can bind it. Another process may take it in between,
  // which is why the Nginx constructor tries more than once.
  close(socket_fd);
  return port;
}

// A completed connection is the whole test; nothing is sent. A refusal on loopback comes back at
// once, so Launch can poll with it.
bool Accepts(int port) {
  const int socket_fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  const bool connected =
      connect(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  close(socket_fd);
  return connected;
}

// nginx in the foreground, as one process, with everything it writes kept in its own folder, so
// that it runs the same for root and for any other user. The locations are those of the
// server guide.
class Nginx {
 public:
  Nginx(const std::filesystem::path& program, const std::filesystem::path& folder,
        const std::filesystem::path& root)
      : folder_(folder) {
    // Creates the server's folder as well. nginx makes temp/body and its siblings itself, but not
    // their parent.
    std::filesystem::create_directories(folder / "temp");
    // Each attempt takes a new port and rewrites the configuration, as the port is written into
    // it. After five failures `pid_` is still -1 and running() is false.
    for (int attempt = 0; attempt < 5 && pid_ <= 0; ++attempt) {
      port_ = FreePort();
      TempFolder::Put(folder / "nginx.conf", Config(root));
      Launch(program);
    }
  }
  ~Nginx() {
    // Waiting after the signal reaps the child and makes sure nginx has stopped writing before the
    // caller's temporary folder, declared earlier, is removed.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
  }

  bool running() const { return pid_ > 0; }
  int port() const { return port_; }
  // Also useful when the server did not start; empty if nginx wrote no log.
  std::string ErrorLog() const { return ReadFileBytes(folder_ / "error.log"); }
  std::string AccessLog() const { return ReadFileBytes(folder_ / "access.log"); }

 private:
  // Reads `port_`, so the port must be chosen first. Relative paths resolve against the prefix
  // that Launch passes with -p.
  std::string Config(const std::filesystem::path& root) const {
    // `daemon off` keeps nginx in the forked child, so the pid from fork is the one to signal. The
    // empty `types` blocks make default_type apply whatever the file's extension, and the last
    // location answers 404 to any other path.
    return "daemon off;\n"
           "master_process off;\n"
           "pid nginx.pid;\n"
           "error_log error.log;\n"
           "events { worker_connections 16; }\n"
           "http {\n"
           "  access_log access.log;\n"
           "  client_body_temp_path temp/body;\n"
           "  proxy_temp_path temp/proxy;\n"
           "  fastcgi_temp_path temp/fastcgi;\n"
           "  uwsgi_temp_path temp/uwsgi;\n"
           "  scgi_temp_path temp/scgi;\n"
           "  server {\n"
           "    listen 127.0.0.1:" +
           std::to_string(port_) +
           ";\n"
           "    root " +
           root.string() +
           ";\n"
           "    location /Languages/getAllEnabled/ {\n"
           "      index index.json;\n"
           "      default_type application/json;\n"
           "      types { }\n"
           "    }\n"
           "    location /Sentences/get/ {\n"
           "      default_type \"text/plain; charset=utf-8\";\n"
           "      types { }\n"
           "    }\n"
           "    location / { return 404; }\n"
           "  }\n"
           "}\n";
  }

  // Sets `pid_` only once the port accepts connections; every other way out leaves it at -1, which
  // makes the constructor try again.
  void Launch(const std::filesystem::path& program) {
    const std::string prefix = folder_.string() + "/";
    const pid_t child = fork();
    if (child == 0) {
      // -e sends errors met before the configuration is read to the same error.log. The null that
      // ends the list needs the cast because execl is variadic.
      execl(program.c_str(), program.c_str(), "-p", prefix.c_str(), "-c", "nginx.conf", "-e",
            "error.log", static_cast<char*>(nullptr));
      // Reached only when execl fails. _exit skips the exit handlers and buffered output that the
      // child copied from the test process.
      _exit(127);
    }
    if (child < 0) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      // WNOHANG gives 0 while the child runs. Once it returns the pid, the child is reaped and
      // must not be signalled again.
      if (waitpid(child, &status, WNOHANG) == child) return;  // it gave up (port taken...)
      if (Accepts(port_)) {
        pid_ = child;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Ten seconds went by without a connection: stop and reap this child so that the next attempt
    // leaves no process behind.
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
  }

  std::filesystem::path folder_;
  // The last port tried, of use only while running() is true.
  int port_ = 0;
  pid_t pid_ = -1;
};

TEST(ContentServerTest, RunWithServerDownloadsTheNewerLanguageFileIntoTheDataFolder) {
  const std::optional<std::filesystem::path> nginx = FindNginx();
  if (!nginx) GTEST_SKIP() << "nginx is not installed (Debian package nginx-light; ./run setup)";

  // The visit as installed, and the same visit republished with a newer English file.
  TemporaryFolder installed;
  SmallBundle bundle;
  bundle.WriteTo(installed);
  TemporaryFolder newer;
  SmallBundle updated = bundle;
  const std::string old_line = "p1_name=text\n";
  const std::size_t at = updated.english().find(old_line);
  ASSERT_NE(at, std::string::npos);
  updated.english().replace(at, old_line.size(), "p1_name=The Newer Name\n");
  updated.visit()["languages"]["versions"]["english"] = 4;
  updated.WriteTo(newer);

  TempFolder server;
  const std::filesystem::path www = server / "www";
  const VisitOutcome published = RunVisitProgram({"publish", newer.path().string(), www.string()});
  ASSERT_EQ(published.status, 0) << published.output;
  Nginx web(*nginx, server / "nginx", www);
  ASSERT_TRUE(web.running()) << web.ErrorLog();

  // A first launch takes the installed visit's own files.
  TempFolder data;
  VisitOutcome run = RunVisitProgram(
      {"run", "--bundle", installed.path().string(), "--data", data.path().string()});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(ReadFileBytes(data / "Languages/english"), bundle.english());

  // The next one asks the server, which has a newer English file only.
  const std::string address = "http://127.0.0.1:" + std::to_string(web.port()) + "/";
  run = RunVisitProgram({"run", "--bundle", installed.path().string(), "--data",
                         data.path().string(), "--server", address, "--script", "-"},
                        "wait 2\ntap 'Main:Map/Point 1'\nframes 1\nstate\n");
  ASSERT_EQ(run.status, 0) << run.output << web.ErrorLog();
  EXPECT_THAT(run.output, HasSubstr("[info] " + address + "Languages/getAllEnabled/\n"));
  EXPECT_THAT(run.output, HasSubstr("[info] " + address + "Sentences/get/english\n"));
  EXPECT_THAT(run.output, Not(HasSubstr("Sentences/get/french")));
  EXPECT_THAT(run.output, HasSubstr("\"title\":\"1. The Newer Name\""));

  EXPECT_EQ(ReadFileBytes(data / "Languages/english"), updated.english());
  EXPECT_EQ(ReadFileBytes(data / "Languages/french"), bundle.french());
  PosixPreferenceStore preferences(data / RunCommand::kPreferenceFile);
  EXPECT_EQ(preferences.GetInt("english", -1), 4);
  EXPECT_EQ(preferences.GetInt("french", -1), 2);

  const std::string access = web.AccessLog();
  EXPECT_THAT(access, HasSubstr("\"GET /Languages/getAllEnabled/ HTTP/1.1\" 200"));
  EXPECT_THAT(access, HasSubstr("\"GET /Sentences/get/english HTTP/1.1\" 200"));
}

TEST(ContentServerTest, AVisitInThreeLanguagesChecksRunsInEachAndFetchesANewerGermanFile) {
  const std::optional<std::filesystem::path> nginx = FindNginx();
  if (!nginx) GTEST_SKIP() << "nginx is not installed (Debian package nginx-light; ./run setup)";

  TemporaryFolder installed;
  SmallBundle bundle;
  bundle.AddLanguage("german", "Deutsch");
  bundle.WriteTo(installed);
  VisitOutcome outcome = RunVisitProgram({"check", installed.path().string()});
  ASSERT_EQ(outcome.status, 0) << outcome.output;

  // Each language at a first launch, as the device's language chooses it.
  const std::string script = "wait 2\ntap 'Main:Map/Point 1'\nframes 1\nstate\n";
  const std::pair<const char*, const char*> languages[] = {
      {"French", "\"title\":\"1. texte\""},
      {"English", "\"title\":\"1. text\""},
      {"German", "\"title\":\"1. Deutsch text\""}};
  for (const auto& [system, title] : languages) {
    TempFolder data;
    outcome = RunVisitProgram({"run", "--bundle", installed.path().string(), "--data",
                               data.path().string(), "--system-language", system, "--script", "-"},
                              script);
    ASSERT_EQ(outcome.status, 0) << system << "\n" << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr(title)) << system;
  }

  // The same visit republished with a newer German file only.
  TemporaryFolder newer;
  SmallBundle updated = bundle;
  std::string& german = updated.language("german");
  const std::string old_line = "p1_name=Deutsch text\n";
  const std::size_t at = german.find(old_line);
  ASSERT_NE(at, std::string::npos);
  german.replace(at, old_line.size(), "p1_name=Der neue Name\n");
  updated.visit()["languages"]["versions"]["german"] = 2;
  updated.WriteTo(newer);
  TempFolder server;
  const std::filesystem::path www = server / "www";
  const VisitOutcome published = RunVisitProgram({"publish", newer.path().string(), www.string()});
  ASSERT_EQ(published.status, 0) << published.output;
  EXPECT_THAT(published.output, HasSubstr("/Sentences/get/german (version 2)\n"));
  EXPECT_EQ(ReadFileBytes(www / "Sentences/get/german"), german);
  const nlohmann::json list =
      nlohmann::json::parse(ReadFileBytes(www / "Languages/getAllEnabled/index.json"));
  EXPECT_EQ(list["languages"].size(), 3u) << list;
  EXPECT_EQ(list["languages"][2], (nlohmann::json{{"name", "german"}, {"version", 2}}));
  Nginx web(*nginx, server / "nginx", www);
  ASSERT_TRUE(web.running()) << web.ErrorLog();

  // A German visitor who came before gets the newer file at the next start.
  TempFolder data;
  outcome = RunVisitProgram({"run", "--bundle", installed.path().string(), "--data",
                             data.path().string(), "--system-language", "de_DE.UTF-8"});
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(ReadFileBytes(data / "Languages/german"), bundle.language("german"));
  const std::string address = "http://127.0.0.1:" + std::to_string(web.port()) + "/";
  outcome =
      RunVisitProgram({"run", "--bundle", installed.path().string(), "--data", data.path().string(),
                       "--system-language", "de_DE.UTF-8", "--server", address, "--script", "-"},
                      script);
  ASSERT_EQ(outcome.status, 0) << outcome.output << web.ErrorLog();
  EXPECT_THAT(outcome.output, HasSubstr("[info] " + address + "Sentences/get/german\n"));
  EXPECT_THAT(outcome.output, Not(HasSubstr("Sentences/get/english")));
  EXPECT_THAT(outcome.output, HasSubstr("\"title\":\"1. Der neue Name\""));
  EXPECT_THAT(outcome.output, HasSubstr("\"language\":\"german\""));
  EXPECT_EQ(ReadFileBytes(data / "Languages/german"), german);
  PosixPreferenceStore preferences(data / RunCommand::kPreferenceFile);
  EXPECT_EQ(preferences.GetInt("german", -1), 2);
  EXPECT_EQ(preferences.GetInt("english", -1), 3);
}

TEST(ContentServerTest, UnreachableServerKeepsTheStoredFiles) {
  TemporaryFolder installed;
  SmallBundle bundle;
  bundle.WriteTo(installed);
  TempFolder data;
  VisitOutcome run = RunVisitProgram(
      {"run", "--bundle", installed.path().string(), "--data", data.path().string()});
  ASSERT_EQ(run.status, 0) << run.output;

  // Nothing listens there: the check fails, the start-up still settles on the stored files.
  const std::string address = "http://127.0.0.1:" + std::to_string(FreePort());
  run = RunVisitProgram({"run", "--bundle", installed.path().string(), "--data",
                         data.path().string(), "--server", address});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output,
              HasSubstr("[error] Could not download " + address + "/Languages/getAllEnabled/"));
  EXPECT_EQ(ReadFileBytes(data / "Languages/english"), bundle.english());
  PosixPreferenceStore preferences(data / RunCommand::kPreferenceFile);
  EXPECT_EQ(preferences.GetInt("english", -1), 3);
}

}  // namespace
}  // namespace hv::test

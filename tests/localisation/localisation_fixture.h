#pragma once

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

#include "localisation/language_manager.h"
#include "platform/backends/headless/headless_preference_store.h"
#include "platform/backends/headless/headless_system_info.h"
#include "platform/backends/posix/posix_data_folder.h"
#include "platform/core/frame_service.h"
#include "platform/net/http_client.h"
#include "platform/storage/directory_resource_store.h"
#include "platform/system/scoped_service.h"
#include "support/world_test.h"

namespace hv::test {

// A real folder under the system temporary directory, removed with its contents.
class LocalisationTempDir {
 public:
  LocalisationTempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "hv-localisation-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~LocalisationTempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  LocalisationTempDir(const LocalisationTempDir&) = delete;
  LocalisationTempDir& operator=(const LocalisationTempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Polls whichever HTTP client is installed at the start of every frame, so that a test may
// swap in a scripted client for the real one.
class HttpPollService : public FrameService {
 public:
  void OnFrameStart() override {
    if (HttpClient* client = HttpClient::Current()) client->Poll();
  }
};

// An engine with real files: the persistent data folder and the built-in resources are two
// temporary folders; preferences and the system language are the test's.
class LocalisationTest : public WorldTest {
 protected:
  LocalisationTest()
      : data_folder_((root_.path() / "data").string()),
        resources_(root_.path() / "resources"),
        scoped_data_(&data_folder_),
        scoped_resources_(&resources_),
        scoped_preferences_(&preferences_),
        scoped_system_(&system_) {
    std::filesystem::create_directories(root_.path() / "data");
    std::filesystem::create_directories(root_.path() / "resources" / "Languages");
    engine().AddFrameService(&poll_service_);
    manager_._localDirectory = "Languages/";
    manager_._serverUrl = "http://127.0.0.1:1/";
  }

  std::filesystem::path DataDir() const { return root_.path() / "data"; }
  std::filesystem::path DownloadedFile(const std::string& name) const {
    return DataDir() / "Languages" / name;
  }

  // Writes a downloaded language file, creating its folder.
  void PutDownloaded(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(DataDir() / "Languages");
    Write(DownloadedFile(name), text);
  }
  void PutResource(const std::string& name, const std::string& text) {
    Write(root_.path() / "resources" / "Languages" / (name + ".txt"), text);
  }

  static void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Runs frames (each a few real milliseconds apart, for the network) until `done` holds or
  // `seconds` of real time have passed; returns whether it held.
  bool StepUntil(const std::function<bool()>& done, double seconds = 5) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // The shown text of `key`, "<none>" for nothing.
  std::string TextOf(const std::string& key) const {
    return manager_.GetText(key).value_or("<none>");
  }

  LocalisationTempDir root_;
  PosixDataFolder data_folder_;
  DirectoryResourceStore resources_;
  HeadlessPreferenceStore preferences_;
  HeadlessSystemInfo system_;
  ScopedService<DataFolder> scoped_data_;
  ScopedService<ResourceStore> scoped_resources_;
  ScopedService<PreferenceStore> scoped_preferences_;
  ScopedService<SystemInfo> scoped_system_;
  HttpPollService poll_service_;
  LanguageManager manager_;
};

}  // namespace hv::test

#include "tour_command.h"

#include <stdlib.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <system_error>

#include "authoring/bundle/demo_bundle.h"
#include "exit_status.h"
#include "platform/backends/posix/posix_preference_store.h"
#include "run_command.h"

namespace hv {

namespace {

// A fresh folder under the system's temporary directory, removed with its files.
class TemporaryDataFolder {
 public:
  TemporaryDataFolder() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    std::string pattern =
        ((error ? std::filesystem::path("/tmp") : base) / "heritage-visit-tour-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TemporaryDataFolder() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
  }
  TemporaryDataFolder(const TemporaryDataFolder&) = delete;
  TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

int TourCommand::Run(const std::string& data, std::ostream& out) {
  const std::optional<std::string> script = DemoBundleFiles().Read(kScriptFile);
  if (!script) {
    out << "[error] the built-in demo has no " << kScriptFile << "\n";
    return kExitFailed;
  }
  std::unique_ptr<TemporaryDataFolder> temporary;
  RunOptions options;
  options.script = "-";
  options.echo = true;
  // The scene loader's lines show the road a tap takes: loads, unloads and their timing.
  options.development = true;
  // Pinned, so that the transcript is the same whatever the machine's locale.
  options.system_language = "English";
  options.data = data;
  if (!data.empty()) {
    // The script taps texts in English; a folder left in French by an earlier tour (it ends
    // there) must not fail the next one at its first label.
    std::error_code error;
    std::filesystem::create_directories(data, error);
    PosixPreferenceStore preferences(std::filesystem::path(data) / RunCommand::kPreferenceFile);
    preferences.SetString(kLanguagePreference, kScriptLanguage);
  } else {
    temporary = std::make_unique<TemporaryDataFolder>();
    if (temporary->path().empty()) {
      out << "[error] cannot make a temporary data folder\n";
      return kExitFailed;
    }
    options.data = temporary->path();
  }
  std::istringstream in(*script);
  int status = kExitOk;
  {
    RunCommand run(options, out);
    status = run.Start(in);
    if (status == kExitOk) status = run.Run();
  }
  out.flush();
  return status;
}

void TourCommand::Register(CLI::App& visit, int& exit_status) {
  auto data = std::make_shared<std::string>();
  CLI::App* tour = visit.add_subcommand(
      "tour",
      "Run the demo visit with its built-in tour: every interest point and every content "
      "opened, a game of each kind won, the language switched and the progress erased, each script "
      "line "
      "printed before its transcript, as a development build (the scene loader's lines "
      "included). Exit status 0 when the tour went through, 1 when a "
      "step failed.");
  tour->add_option("--data", *data,
                   "The data folder to run in, starting in English whatever language it "
                   "holds, so that the tour can run on it again; a fresh temporary one, "
                   "removed afterwards, when left out")
      ->type_name("DIR")
      ->check(NotEmptyOption());
  tour->callback([data, &exit_status] { exit_status = TourCommand::Run(*data, std::cout); });
}

void AddTourCommand(CLI::App& visit, int& exit_status) {
  TourCommand::Register(visit, exit_status);
}

}  // namespace hv

#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace hv {

// `visit tour [--data DIR]`: the demo visit run with its built-in tour script ("tour.script"
// of the demo), each line echoed before it runs. Without --data the run gets a fresh
// temporary data folder, removed at the end, so every tour starts as a first launch; with it,
// the tour starts in English on that folder, and so can run on it again.
class TourCommand {
 public:
  static constexpr const char* kScriptFile = "tour.script";
  // The language the script's texts are in, stored as the chosen language before a tour on a
  // folder of the user's, and the preference that holds it.
  static constexpr const char* kScriptLanguage = "english";
  static constexpr const char* kLanguagePreference = "Language";

  // Runs the tour, printing its transcript to `out`; returns the exit status.
  static int Run(const std::string& data, std::ostream& out);

  static void Register(CLI::App& visit, int& exit_status);
};

void AddTourCommand(CLI::App& visit, int& exit_status);

}  // namespace hv

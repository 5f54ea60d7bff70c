#include "check_command.h"

#include <iostream>
#include <memory>
#include <string>

#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/demo_bundle.h"
#include "exit_status.h"

namespace hv {

void AddCheckCommand(CLI::App& visit, int& exit_status) {
  auto folder = std::make_shared<std::string>();
  CLI::App* check = visit.add_subcommand(
      "check",
      "Check a visit bundle: every text key has a text in every language file, no key is "
      "defined twice, every picture exists, decodes and is at most 4096 pixels a side (read "
      "from its header) and all of them together take at most 256 MB decoded, every selfie "
      "overlay has a transparent pixel, every sound exists and decodes, every font of "
      "theme.fonts is a TrueType font that reads safely, no "
      "file is reached through a symbolic link that leads out of the bundle, interest point "
      "numbers and game scenes are unique, every game has a known kind and sound parameters. "
      "Prints each problem as FILE: WHERE: WHAT. Then warnings, as warning: FILE: WHERE: "
      "WHAT, for what runs but looks like a mistake: a key no screen shows, two entries of a "
      "game's list (quiz answers) that read the same, a guide character without "
      "transparency, letters of a shown text that no font (the app's, theme.fonts) can draw; "
      "warnings do not "
      "change the exit status. Exit status 0 when the "
      "bundle is sound, 1 when a problem was found; visit run and visit publish refuse such a "
      "bundle.");
  check->add_option("DIR", *folder,
                    "The bundle folder (holding visit.json); the built-in demo when left out");
  check->callback([folder, &exit_status] {
    std::unique_ptr<BundleFiles> files = OpenBundleFiles(*folder);
    LoadedBundle loaded = BundleLoader::Load(*files);
    BundleProblems problems = BundleChecker::Check(*files, loaded);
    for (const BundleProblem& problem : problems) std::cout << problem.ToString() << "\n";
    const BundleProblems warnings = BundleChecker::Warnings(*files, loaded);
    for (const BundleProblem& warning : warnings) {
      std::cout << "warning: " << warning.ToString() << "\n";
    }
    if (problems.empty()) {
      const std::size_t count = loaded.bundle.interest_points.size();
      std::cout << files->Description() << ": sound, " << count
                << (count == 1 ? " interest point" : " interest points");
      if (!warnings.empty()) {
        std::cout << ", " << warnings.size() << (warnings.size() == 1 ? " warning" : " warnings");
      }
      std::cout << "\n";
      exit_status = kExitOk;
    } else {
      std::cout << files->Description() << ": " << problems.size()
                << (problems.size() == 1 ? " problem\n" : " problems\n");
      exit_status = kExitFailed;
    }
  });
}

}  // namespace hv

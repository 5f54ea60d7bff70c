#include "new_command.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "authoring/publishing/starter_bundle_writer.h"
#include "exit_status.h"

namespace hv {

void AddNewCommand(CLI::App& visit, int& exit_status) {
  auto folder = std::make_shared<std::string>();
  auto kinds = std::make_shared<std::vector<std::string>>();
  auto all_kinds = std::make_shared<bool>(false);
  CLI::App* command = visit.add_subcommand(
      "new",
      "Start a visit: write a starter bundle into DIR, a new or empty folder. It holds one "
      "interest point per game kind (a quiz alone unless --kinds or --all-kinds says "
      "otherwise), the first with every content (introduction, document, panorama with a "
      "hotspot, game), both language files with every key the app needs and texts to replace, "
      "placeholder pictures at the sizes the screens show them, and DIR/walk.script, which "
      "wins every game. It passes visit check and runs with visit run --bundle DIR. Exit status "
      "0 when written, 1 when DIR already holds something or cannot be written, 2 for an "
      "unknown or repeated kind.");
  command->add_option("DIR", *folder, "The folder to write the bundle into")->required();
  CLI::Option* kinds_option =
      command
          ->add_option("--kinds", *kinds,
                       "The game kinds, one interest point each, in this order, separated by "
                       "commas: quiz,puzzle,...")
          ->delimiter(',');
  command->add_flag("--all-kinds", *all_kinds, "One interest point per game kind the app knows")
      ->excludes(kinds_option);
  command->callback([folder, kinds, all_kinds, &exit_status] {
    if (folder->empty()) {
      std::cerr << "visit new: DIR must not be empty\n";
      exit_status = kExitUsage;
      return;
    }
    std::vector<std::string> chosen = *all_kinds       ? StarterBundleWriter::AllKinds()
                                      : kinds->empty() ? std::vector<std::string>{"quiz"}
                                                       : *kinds;
    if (std::string problem = StarterBundleWriter::KindsProblem(chosen); !problem.empty()) {
      std::cerr << "visit new: --kinds " << problem << "\n";
      exit_status = kExitUsage;
      return;
    }
    if (Status written = StarterBundleWriter::Write(*folder, chosen); !written) {
      std::cerr << "visit new: " << written.error() << "\n";
      exit_status = kExitFailed;
      return;
    }
    std::cout << *folder << ": a new visit; edit " << *folder << "/visit.json, its language "
              << "files and pictures, then run visit check " << *folder << "; visit run --bundle "
              << *folder << " --script " << *folder << "/walk.script wins every game\n";
    exit_status = kExitOk;
  });
}

}  // namespace hv

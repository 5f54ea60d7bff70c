#include "new_command.h"

#include <iostream>
#include <memory>
#include <string>

#include "authoring/publishing/starter_bundle_writer.h"
#include "exit_status.h"

namespace hv {

void AddNewCommand(CLI::App& visit, int& exit_status) {
  auto folder = std::make_shared<std::string>();
  CLI::App* command = visit.add_subcommand(
      "new",
      "Start a visit: write a starter bundle into DIR, a new or empty folder. It holds one "
      "interest point with every content (introduction, document, panorama with a hotspot, "
      "quiz), both language files with every key the app needs and texts to replace, and "
      "placeholder pictures at the sizes the screens show them. It passes visit check and runs "
      "with visit run --bundle DIR. Exit status 0 when written, 1 when DIR already holds "
      "something or cannot be written.");
  command->add_option("DIR", *folder, "The folder to write the bundle into")->required();
  command->callback([folder, &exit_status] {
    if (folder->empty()) {
      std::cerr << "visit new: DIR must not be empty\n";
      exit_status = kExitUsage;
      return;
    }
    if (StorageResult written = StarterBundleWriter::Write(*folder); !written) {
      std::cerr << "visit new: " << written.error() << "\n";
      exit_status = kExitFailed;
      return;
    }
    std::cout << *folder << ": a new visit; edit " << *folder << "/visit.json, its language "
              << "files and pictures, then run visit check " << *folder << "\n";
    exit_status = kExitOk;
  });
}

}  // namespace hv

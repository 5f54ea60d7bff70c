// The `visit` command: the composition root. Each subcommand lives in its own file and adds
// itself here; the one that runs sets the exit status. `run` and `tour` come from
// run_command.h, which declares `void AddRunCommands(CLI::App& visit, int& exit_status)`.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "check_command.h"
#include "exit_status.h"
#include "play_command.h"
#include "publish_command.h"
#if __has_include("run_command.h")
#include "run_command.h"
#define HV_VISIT_HAS_RUN_COMMAND 1
#endif

namespace {

bool IsSubcommand(CLI::App& visit, const std::string& name) {
  return !visit.get_subcommands([&](const CLI::App* command) { return command->check_name(name); })
              .empty();
}

std::string SubcommandNames(CLI::App& visit) {
  std::string names;
  for (const CLI::App* command : visit.get_subcommands({})) {
    names += (names.empty() ? "" : ", ") + command->get_name();
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App visit(
      "Heritage Visit: runs, checks and publishes guided visits. Without DIR, commands use "
      "the demo visit built into this program.",
      "visit");
  visit.require_subcommand(1);
  int exit_status = hv::kExitOk;
#ifdef HV_VISIT_HAS_RUN_COMMAND
  hv::AddRunCommands(visit, exit_status);
#endif
  hv::AddCheckCommand(visit, exit_status);
  hv::AddPublishCommand(visit, exit_status);
  hv::AddPlayCommand(visit, exit_status);
  // Left to the parser, a mistyped subcommand is only "A subcommand is required".
  if (argc > 1 && argv[1][0] != '-' && !IsSubcommand(visit, argv[1])) {
    std::cerr << "unknown subcommand: " << argv[1] << " (the subcommands are "
              << SubcommandNames(visit) << "; see visit --help)\n";
    return hv::kExitUsage;
  }
  try {
    visit.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return visit.exit(help);
  } catch (const CLI::ParseError& error) {
    visit.exit(error);
    return hv::kExitUsage;
  }
  return exit_status;
}

#include "e2e/in_process_run.h"

#include <gtest/gtest.h>

#include <fstream>

#include "authoring/script/visit_script.h"
#include "exit_status.h"

namespace hv::test {

// `out_` is declared before `command_`, so it exists before the command is given it and outlives
// it.
InProcessRun::InProcessRun(RunOptions options)
    : command_(std::make_unique<RunCommand>(std::move(options), out_)) {
  std::istringstream no_input;
  started_ = command_->Start(no_input) == kExitOk;
}

InProcessRun::~InProcessRun() { command_.reset(); }

std::string InProcessRun::Do(const std::string& lines) {
  const std::size_t mark = out_.str().size();
  const VisitScript script = VisitScript::Parse(lines);
  for (const VisitScript::Error& error : script.errors()) ADD_FAILURE() << error.ToString();
  for (const VisitScript::Command& command : script.commands()) {
    const ScriptRunner::Result result = command_->Execute(command);
    if (!result.ok()) {
      ADD_FAILURE() << command.text << ": " << result.message;
      // Later lines would run from a state the script did not expect.
      break;
    }
  }
  return Since(mark);
}

std::string InProcessRun::Settle() {
  const std::size_t mark = out_.str().size();
  EXPECT_TRUE(command_->Settle()) << "the start-up did not settle";
  return Since(mark);
}

nlohmann::json InProcessRun::State() const { return nlohmann::json::parse(command_->StateJson()); }

std::string InProcessRun::ShownLine(const std::string& path) {
  // Goes through Do, so the listing is added to the transcript too.
  const std::string listing = Do("show");
  const std::string quoted = VisitScript::QuotePath(path);
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t start = line.find_first_not_of(' ');
    // Comparing the following space as well keeps "Main:Map" from matching "Main:Map/Point 1".
    if (start != std::string::npos && line.compare(start, quoted.size() + 1, quoted + " ") == 0) {
      return line.substr(start);
    }
  }
  return "";
}

std::string ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace hv::test

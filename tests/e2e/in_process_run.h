#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "run_command.h"

namespace hv::test {

// One launch of the app inside the test process, through the same composition root as
// `visit run`, driven one script line at a time so that the test can look at the data folder
// between steps. Two in a row on one data folder stand for two launches.
class InProcessRun {
 public:
  explicit InProcessRun(RunOptions options);
  ~InProcessRun();

  // Whether the run started; the transcript says why not.
  bool started() const { return started_; }
  // Runs the script lines in `lines`; the transcript they produced. A failing line is reported
  // as a test failure.
  std::string Do(const std::string& lines);
  // Runs until the start-up settles; the transcript of those frames.
  std::string Settle();
  nlohmann::json State() const;
  // The `show` listing's line for the element at `path`, empty when it is not shown.
  std::string ShownLine(const std::string& path);

  RunCommand& command() { return *command_; }
  // Everything printed since the start.
  std::string Transcript() const { return out_.str(); }

 private:
  std::string Since(std::size_t mark) const { return out_.str().substr(mark); }

  std::ostringstream out_;
  std::unique_ptr<RunCommand> command_;
  bool started_ = false;
};

// The bytes of a file, empty when it is missing.
std::string ReadFileBytes(const std::filesystem::path& file);

}  // namespace hv::test

// The `visit` program as a user runs it: its exit status and what it prints.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "authoring/bundle_fixture.h"

namespace hv {
namespace {

using test::SmallBundle;
using test::TemporaryFolder;

// A status of -1 means that no exit status was obtained, as when the pipe could not be opened.
struct Outcome {
  int status = -1;
  std::string output;
};

std::filesystem::path VisitProgram() {
  // The variable names the build folder; without it the program is looked for below the current
  // folder.
  const char* binary_dir = std::getenv("HV_TEST_BINARY_DIR");
  return std::filesystem::path(binary_dir != nullptr ? binary_dir : ".") / "apps/visit/visit";
}

// Runs `visit ARGS` with both output streams captured, under the locale variables given (each
// of LC_ALL, LC_MESSAGES and LANG left out is unset). The arguments are the test's own.
Outcome RunVisit(const std::string& arguments, const std::string& locale = "") {
  // The locale assignments stand after the -u options, so they apply to an environment already
  // cleared of the caller's own settings. Sending stderr to stdout lets one string hold both the
  // messages and the normal output.
  const std::string command = "env -u LC_ALL -u LC_MESSAGES -u LANG " + locale + " '" +
                              VisitProgram().string() + "' " + arguments + " 2>&1";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  std::array<char, 4096> buffer;
  // Reads until fread returns 0 at the end of the stream. Draining the pipe before pclose keeps a
  // program with much output from blocking on a full pipe.
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) {
    outcome.output.append(buffer.data(), n);
  }
  const int status = pclose(pipe);
  // pclose returns a wait status, not an exit code, so it has to be unpacked; anything but a
  // normal exit becomes -1.
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

class VisitCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so a build without the program
    // reports skipped tests, not failures.
    if (!std::filesystem::exists(VisitProgram())) GTEST_SKIP() << "visit is not built";
  }
};

TEST_F(VisitCommandTest, ExitStatusesFollowTheOutcome) {
  TemporaryFolder sound;
  SmallBundle().WriteTo(sound);
  TemporaryFolder broken;
  SmallBundle bundle;
  bundle.visit()["interest_points"][0]["game"]["kind"] = "puzle";
  bundle.WriteTo(broken);
  TemporaryFolder out;

  struct Case {
    std::string arguments;
    int status;
    std::string output;  // a part of what is printed
  };
  const std::vector<Case> cases = {
      {"check", 0, "built-in demo: sound, "},
      {"check '" + sound.path().string() + "'", 0, ": sound, 1 interest point\n"},
      {"check '" + broken.path().string() + "'", 1,
       "visit.json: interest_points[0].game.kind: \"puzle\" is not a known game kind"},
      {"publish '" + broken.path().string() + "' '" + (out.path() / "broken").string() + "'", 1,
       "not published"},
      {"publish '" + (out.path() / "demo").string() + "'", 0, "Languages/getAllEnabled/index.json"},
      {"check --help", 0, "Usage: visit check [OPTIONS] [DIR]"},
      {"publish --help", 0, "Usage: visit publish [OPTIONS] [DIR] OUT"},
      {"", 2, "A subcommand is required"},
      {"publish", 2, "required"},
      {"publish a b c", 2, "At Most 2"},
      // An empty OUT is not the current folder, with or without a bundle before it.
      {"publish ''", 2, "OUT must not be empty"},
      {"publish '" + sound.path().string() + "' ''", 2, "OUT must not be empty"},
      {"check --colour", 2, "--colour"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("visit " + c.arguments);
    Outcome outcome = RunVisit(c.arguments);
    EXPECT_EQ(outcome.status, c.status) << outcome.output;
    EXPECT_NE(outcome.output.find(c.output), std::string::npos) << outcome.output;
  }
  EXPECT_FALSE(std::filesystem::exists(out.path() / "broken"));
  EXPECT_TRUE(std::filesystem::exists(out.path() / "demo/Sentences/get/english"));
}

TEST_F(VisitCommandTest, TheDownloadSizeCapOfTheBundleReachesTheClient) {
  TemporaryFolder folder;
  SmallBundle bundle;
  bundle.visit()["server"]["max_download_bytes"] = 1024;
  // The padding line alone is 2 + 1024 + 1 = 1027 bytes, so the English texts exceed the cap of
  // 1024 whatever else they hold.
  bundle.english() += "# " + std::string(1024, 'x') + "\n";
  bundle.WriteTo(folder);
  TemporaryFolder data;
  const Outcome outcome = RunVisit("run --bundle '" + folder.path().string() + "' --data '" +
                                   data.path().string() + "'");
  // The failed download is logged but does not end the run: the status is 0 and the language is
  // still set. No locale is passed, so the system language is English and the oversized file is
  // the one asked for.
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("[error] Could not download "
                                "http://127.0.0.1:8080/Sentences/get/english : the answer is "
                                "larger than the download size cap of 1024 bytes\n"),
            std::string::npos)
      << outcome.output;
  EXPECT_NE(outcome.output.find("[info] Language changed to: ENGLISH"), std::string::npos);
}

TEST_F(VisitCommandTest, TheSystemLanguageComesFromTheOptionOrTheEnvironment) {
  TemporaryFolder bundle;
  SmallBundle().WriteTo(bundle);
  struct Case {
    std::string option;  // the value of --system-language; empty: left out
    std::string locale;
    const char* language;  // in the state; nullptr: refused as wrong usage
  };
  // The option wins over the environment, and there LC_ALL wins over LC_MESSAGES, which wins over
  // LANG. An empty LC_ALL counts as unset, so fr_BE from LC_MESSAGES decides that case. German,
  // the C locale and no setting at all end in English.
  const std::vector<Case> cases = {
      {"french", "LC_ALL=en_GB.UTF-8", "french"},
      {"FR_fr.utf8", "", "french"},
      {"English", "LC_ALL=fr_FR.UTF-8", "english"},
      {"German", "", "english"},
      {"", "LC_ALL=fr_FR.UTF-8 LC_MESSAGES=en_GB LANG=en_GB", "french"},
      {"", "LC_ALL= LC_MESSAGES=fr_BE.UTF-8 LANG=en_GB", "french"},
      {"", "LC_MESSAGES=en_GB LANG=fr_FR", "english"},
      {"", "LANG=fr", "french"},
      {"", "LANG=C.UTF-8", "english"},
      {"", "", "english"},
      {"Frnech", "LANG=fr_FR", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option + " / " + c.locale);
    // A fresh data folder for each run, so nothing stored by an earlier case can influence the
    // language.
    TemporaryFolder data;
    const std::string option = c.option.empty() ? "" : " --system-language '" + c.option + "'";
    const Outcome outcome = RunVisit("run --bundle '" + bundle.path().string() + "' --data '" +
                                         data.path().string() + "'" + option,
                                     c.locale);
    if (c.language) {
      EXPECT_EQ(outcome.status, 0) << outcome.output;
      EXPECT_NE(outcome.output.find("\"language\":\"" + std::string(c.language) + "\""),
                std::string::npos)
          << outcome.output;
    } else {
      // A misspelt option is refused as wrong usage; it does not fall back to LANG, which would
      // have given French here.
      EXPECT_EQ(outcome.status, 2) << outcome.output;
      EXPECT_NE(outcome.output.find("--system-language Frnech: neither a language name"),
                std::string::npos)
          << outcome.output;
    }
  }
}

}  // namespace
}  // namespace hv

// The layer checker run on small source trees in a temporary folder: a clean tree passes, and
// each wrong include fails the check with its file, line and rule.

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"

namespace hv {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// A status of -1 means that the checker could not be started or did not exit normally, so it
// passes for neither success nor an exit code.
struct Outcome {
  int status = -1;
  std::string output;
};

// Runs the checker as a CMake script (-P) with the tree's root passed as ROOT. ROOT has to come
// before -P, because CMake only defines variables for a script when they precede it. Standard
// error is merged into standard output because popen captures only the latter, and CMake prints
// its errors to the former.
Outcome RunChecker(const std::filesystem::path& root) {
  const std::string command = std::string("'") + HV_CMAKE_COMMAND + "' -DROOT='" + root.string() +
                              "' -P '" + HV_LAYER_CHECK + "' 2>&1";
  Outcome outcome;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  while (std::size_t n = ::fread(buffer, 1, sizeof buffer, pipe)) outcome.output.append(buffer, n);
  // Reached only once the pipe has been read to its end; closing it earlier could cut the checker
  // off in the middle of its output. The value is a wait status, so the exit code must be unpacked
  // from it.
  const int raw = ::pclose(pipe);
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return outcome;
}

// A tree that keeps the rule in every way it can be kept.
Files CleanTree() {
  return {
      {"src/platform/system/log.h", "#pragma once\n#include <string>\n"},
      {"src/platform/core/object.h", "#pragma once\n#include \"platform/system/log.h\"\n"},
      {"src/platform/storage/data_folder.h", "#include \"platform/system/log.h\"\n"},
      {"src/platform/scene/scene_manager.h", "#include \"platform/core/object.h\"\n"},
      {"src/platform/render/camera.h", "#include \"platform/core/object.h\"\n"},
      {"src/platform/physics/world.h", "#include \"platform/render/camera.h\"\n"},
      {"src/platform/toolkit/button.h",
       "#include \"platform/scene/scene_manager.h\"\n#include \"platform/render/camera.h\"\n"},
      {"src/platform/toolkit/button.cpp", "#include \"button.h\"\n"},
      {"src/platform/backends/headless/headless_data_folder.h",
       "#include \"platform/storage/data_folder.h\"\n"
       "#include \"platform/backends/desktop/desktop_data_folder.h\"\n"},
      {"src/platform/backends/desktop/desktop_data_folder.h", "#include <curl/curl.h>\n"},
      {"src/content/scene_loader.h",
       "// #include \"platform/backends/headless/headless_data_folder.h\"\n"
       "#include \"platform/toolkit/button.h\"\n#include <nlohmann/json.hpp>\n"},
      {"src/games/quiz/quizz_manager.h", "#include \"content/scene_loader.h\"\n"},
      {"src/games/quiz/kind/quiz_kind.h",
       "#include \"authoring/bundle/bundle.h\"\n#include \"games/quiz/quizz_manager.h\"\n"},
      {"src/authoring/bundle/bundle.h", "#include \"content/content.h\"\n"},
      {"src/authoring/kinds/kind_table.cpp", "#include \"games/quiz/kind/quiz_kind.h\"\n"},
      {"src/app/app_manager.h", "#include \"games/quiz/quizz_manager.h\"\n"},
      {"src/content/content.h", "#include \"platform/core/object.h\"\n"},
      {"apps/visit/main.cpp", "#include \"platform/backends/desktop/desktop_data_folder.h\"\n"},
      {"tests/app/scene_loader_test.cpp",
       "#include \"platform/backends/headless/headless_data_folder.h\"\n"},
  };
}

// Parent folders are made first because opening an output stream does not create them. A path
// listed twice would keep only its last text.
void Write(const test::TempFolder& folder, const Files& files) {
  for (const auto& [path, text] : files) {
    const auto file = folder.path() / path;
    std::filesystem::create_directories(file.parent_path());
    test::TempFolder::Put(file, text);
  }
}

TEST(LayerCheckTest, ACleanTreePasses) {
  test::TempFolder folder;
  Write(folder, CleanTree());
  const Outcome outcome = RunChecker(folder.path());
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("layer rule kept by 17 files"), std::string::npos)
      << outcome.output;
}

// One extra file that breaks the rule, and the text expected for it. The report is searched for as
// a substring, so it may be just a part of the printed line, as in the same-rank case, which
// leaves out the file and line number.
struct Case {
  const char* what;
  std::string file;
  std::string text;
  // The line the checker must print for it.
  std::string report;
};

TEST(LayerCheckTest, EachWrongIncludeFailsWithItsFileLineAndRule) {
  const std::vector<Case> cases = {
      {"logic includes a backend", "src/app/app_manager.cpp",
       "#include \"content/scene_loader.h\"\n\n#include \"platform/backends/headless/x.h\"\n",
       "src/app/app_manager.cpp:3: includes \"platform/backends/headless/x.h\": the app's logic "
       "never includes a backend"},
      {"a game includes a backend", "src/games/bell/bell_game.cpp",
       "#include \"platform/backends/desktop/d.h\"\n",
       "src/games/bell/bell_game.cpp:1: includes \"platform/backends/desktop/d.h\": the app's "
       "logic never includes a backend"},
      {"a game kind includes a backend", "src/games/quiz/kind/quiz_kind.cpp",
       "#include \"platform/backends/headless/x.h\"\n",
       "src/games/quiz/kind/quiz_kind.cpp:1: includes \"platform/backends/headless/x.h\": "
       "authoring and the game kinds never include a backend"},
      {"authoring includes a backend", "src/authoring/scenes/visit_app.cpp",
       "#include <platform/backends/headless/x.h>\n",
       "src/authoring/scenes/visit_app.cpp:1: includes \"platform/backends/headless/x.h\": "
       "authoring and "
       "the game kinds never include a backend"},
      {"a relative path to a backend", "src/ui/fade.cpp",
       "#include \"../platform/backends/desktop/desktop_data_folder.h\"\n",
       "src/ui/fade.cpp:1: includes \"../platform/backends/desktop/desktop_data_folder.h\": the "
       "app's logic never includes a backend"},
      {"platform includes logic", "src/platform/core/component.cpp",
       "#include \"content/content.h\"\n",
       "src/platform/core/component.cpp:1: includes \"content/content.h\": platform/ includes "
       "nothing of the app's logic or authoring"},
      {"platform includes authoring", "src/platform/toolkit/text.cpp",
       "  #  include \"authoring/bundle/bundle.h\"\n",
       "src/platform/toolkit/text.cpp:1: includes \"authoring/bundle/bundle.h\": platform/ "
       "includes "
       "nothing of the app's logic or authoring"},
      {"platform includes a game kind", "src/platform/scene/scene_manager.cpp",
       "#include \"games/quiz/kind/quiz_kind.h\"\n",
       "src/platform/scene/scene_manager.cpp:1: includes \"games/quiz/kind/quiz_kind.h\": "
       "platform/ includes nothing"},
      {"a backend includes logic", "src/platform/backends/headless/headless_pointer.cpp",
       "#include \"app/scene_loader.h\"\n",
       "src/platform/backends/headless/headless_pointer.cpp:1: includes \"app/scene_loader.h\": "
       "platform/ includes nothing of the app's logic or authoring"},
      {"an interface includes a backend", "src/platform/storage/atomic_file.cpp",
       "#include \"platform/backends/desktop/desktop_data_folder.h\"\n",
       "src/platform/storage/atomic_file.cpp:1: includes "
       "\"platform/backends/desktop/desktop_data_folder.h\": platform interfaces never include a "
       "backend"},
      {"core includes a higher rank", "src/platform/core/engine.cpp",
       "#include \"platform/scene/scene_manager.h\"\n",
       "src/platform/core/engine.cpp:1: includes \"platform/scene/scene_manager.h\": "
       "platform/core/ (rank 1) may include only lower ranks, and platform/scene/ has rank 2"},
      {"render includes the toolkit", "src/platform/render/camera.cpp",
       "#include \"platform/toolkit/button.h\"\n",
       "src/platform/render/camera.cpp:1: includes \"platform/toolkit/button.h\": "
       "platform/render/ (rank 2) may include only lower ranks, and platform/toolkit/ has rank 4"},
      {"a folder of the same rank", "src/platform/scene/scene_manager.cpp",
       "#include \"platform/render/camera.h\"\n",
       "platform/scene/ (rank 2) may include only lower ranks, and platform/render/ has rank 2"},
      {"a platform folder with no rank", "src/platform/widgets/widget.h", "#pragma once\n",
       "src/platform/widgets/widget.h: platform/widgets/ has no place in the platform order"},
      {"content includes the shell", "src/content/content.cpp",
       "#include \"content/content.h\"\n#include \"app/app_manager.h\"\n",
       "src/content/content.cpp:2: includes \"app/app_manager.h\": content/ (rank 1) may include "
       "only lower ranks, and app/ has rank 4"},
      {"a logic folder of the same rank", "src/games/quiz/quiz.cpp",
       "#include \"viewers/viewer.h\"\n",
       "src/games/quiz/quiz.cpp:1: includes \"viewers/viewer.h\": games/ (rank 3) may include "
       "only lower ranks, and viewers/ has rank 3"},
      {"a game includes its kind", "src/games/quiz/quizz_manager.cpp",
       "#include \"games/quiz/kind/quiz_kind.h\"\n",
       "src/games/quiz/quizz_manager.cpp:1: includes \"games/quiz/kind/quiz_kind.h\": games/ "
       "(rank 3) may include only lower ranks, and games/*/kind/ has rank 7"},
      {"the bundle model includes a kind", "src/authoring/bundle/bundle_loader.cpp",
       "#include \"games/quiz/kind/quiz_kind.h\"\n",
       "authoring/bundle/ (rank 5) may include only lower ranks, and games/*/kind/ has rank 7"},
      {"a kind includes the table of kinds", "src/games/quiz/kind/quiz_kind.cpp",
       "#include \"authoring/kinds/kind_table.h\"\n",
       "games/*/kind/ (rank 7) may include only lower ranks, and authoring/kinds/ has rank 8"},
      {"a logic folder with no rank", "src/widgets/widget.h", "#pragma once\n",
       "src/widgets/widget.h: widgets/ has no place in the app's order"},
      {"a file straight in authoring/", "src/authoring/loose.cpp",
       "#include \"content/content.h\"\n",
       "src/authoring/loose.cpp: authoring/ has no place in the app's order"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    Files files = CleanTree();
    files.emplace_back(c.file, c.text);
    Write(folder, files);
    const Outcome outcome = RunChecker(folder.path());
    EXPECT_NE(outcome.status, 0) << outcome.output;
    EXPECT_NE(outcome.output.find(c.report), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("layer rule broken: 1"), std::string::npos) << outcome.output;
  }
}

TEST(LayerCheckTest, EveryBreachIsReportedInOneRun) {
  test::TempFolder folder;
  Files files = CleanTree();
  files.emplace_back("src/app/a.cpp", "#include \"platform/backends/headless/x.h\"\n");
  files.emplace_back("src/platform/input/pointer.cpp",
                     "#include \"platform/toolkit/button.h\"\n#include \"ui/fade.h\"\n");
  Write(folder, files);
  const Outcome outcome = RunChecker(folder.path());
  EXPECT_NE(outcome.status, 0);
  EXPECT_NE(outcome.output.find("src/app/a.cpp:1:"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("src/platform/input/pointer.cpp:1:"), std::string::npos);
  EXPECT_NE(outcome.output.find("src/platform/input/pointer.cpp:2:"), std::string::npos);
  EXPECT_NE(outcome.output.find("layer rule broken: 3"), std::string::npos);
}

}  // namespace
}  // namespace hv

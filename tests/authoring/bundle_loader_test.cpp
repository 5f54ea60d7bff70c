#include "authoring/bundle/bundle_loader.h"

#include <gtest/gtest.h>

#include <functional>

#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle_fixture.h"
#include "games/quiz/kind/quiz_parameters.h"

namespace hv {
namespace {

using nlohmann::json;
using test::Describe;
using test::SmallBundle;
using test::TemporaryFolder;

// Goes through real files, so Load has the JSON, language files and pictures at hand. The folder
// is deleted on return, so tests can use just what the loader has put into the result.
LoadedBundle LoadFromFolder(const SmallBundle& bundle) {
  TemporaryFolder folder;
  bundle.WriteTo(folder);
  return BundleLoader::Load(DirectoryBundleFiles(folder.path()));
}

TEST(BundleLoaderTest, ReadsEveryFieldOfAValidBundle) {
  LoadedBundle loaded = LoadFromFolder(SmallBundle());
  ASSERT_TRUE(loaded.ok()) << Describe(loaded.problems);
  const VisitBundle& bundle = loaded.bundle;
  EXPECT_EQ(bundle.server.address, "http://127.0.0.1:8080/");
  EXPECT_EQ(bundle.server.connect_timeout_seconds, 10);  // defaults when not given
  EXPECT_EQ(bundle.server.total_timeout_seconds, 30);
  EXPECT_EQ(bundle.server.max_download_bytes, 32 << 20);
  EXPECT_EQ(bundle.languages.directory, "Languages/");
  EXPECT_EQ(bundle.languages.initial, "french");
  // The JSON library keeps object members sorted by key, so the written file has english before
  // french. The expected list has french first: the order comes from the loader, not from the
  // file.
  EXPECT_EQ(bundle.languages.versions,
            (std::vector<BundleLanguageVersion>{{"french", 2}, {"english", 3}}));
  EXPECT_EQ(bundle.splash.fade_time, 0.5);
  // This colour has six digits and no alpha, which reads as fully opaque; the next one has eight,
  // and its last pair, 80 in hexadecimal, gives 128 / 255.
  EXPECT_EQ(bundle.colours.active_button, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(bundle.colours.visited_button.a, 128.0f / 255.0f);
  EXPECT_EQ(bundle.map.progress_mark, "pictures/mark.png");
  EXPECT_EQ(bundle.default_blazon, "pictures/default.png");
  EXPECT_EQ(bundle.final_scene.text_key, "final_text");
  ASSERT_EQ(bundle.interest_points.size(), 1u);
  const BundleInterestPoint& point = bundle.interest_points[0];
  EXPECT_EQ(point.number, 1);
  EXPECT_EQ(point.map_position, (Vector2{10, 20}));
  EXPECT_EQ(point.introduction->character, "pictures/character.png");
  EXPECT_EQ(point.document->description_key, "p1_document");
  ASSERT_EQ(point.panorama->hotspots.size(), 1u);
  EXPECT_EQ(point.panorama->hotspots[0].pitch, -5);
  EXPECT_EQ(point.game->scene, "Quiz One");
  // The parameters are reached through a base-class pointer. The cast gives null if the loader
  // built another kind of parameters, and the ASSERT stops the test before the pointer is used.
  const auto* quiz = dynamic_cast<const QuizParameters*>(point.game->parameters.get());
  ASSERT_NE(quiz, nullptr);
  EXPECT_EQ(quiz->answer_keys, (std::vector<std::string>{"p1_a", "p1_b"}));
  EXPECT_EQ(quiz->correct, 1);
}

TEST(BundleLoaderTest, APointMayLeaveOutAnyOfItsContents) {
  SmallBundle small;
  nlohmann::json& point = small.visit()["interest_points"][0];
  for (const char* content : {"introduction", "document", "panorama", "game"}) point.erase(content);
  LoadedBundle loaded = BundleLoader::Parse(small.visit().dump());
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(loaded.problems.empty()) << loaded.problems.front().ToString();
  const BundleInterestPoint& read = loaded.bundle.interest_points[0];
  EXPECT_FALSE(read.introduction || read.document || read.panorama || read.game);
}

TEST(BundleLoaderTest, AThemeOverridesOnlyWhatItGives) {
  SmallBundle small;
  // A bundle without a theme has to give the default one, which is also what the expected value
  // below starts from.
  EXPECT_EQ(BundleLoader::Parse(small.visit().dump()).bundle.theme, BundleTheme{});
  // One member is given in each of three groups. The gap of 0 checks that zero is accepted and
  // kept.
  small.visit()["theme"] = {{"colours", {{"panel", "#102030"}}},
                            {"font_sizes", {{"title", 64}}},
                            {"spacing", {{"gap", 0}}}};
  LoadedBundle loaded = BundleLoader::Parse(small.visit().dump());
  ASSERT_TRUE(loaded.problems.empty()) << loaded.problems.front().ToString();
  BundleTheme expected;
  expected.colours.panel = {0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1};
  expected.font_sizes.title = 64;
  expected.spacing.gap = 0;
  EXPECT_EQ(loaded.bundle.theme, expected);
}

// Runs a table of single faults. Each case spoils a fresh valid bundle and must bring exactly one
// problem, at the given path. A new case has to leave all other rules satisfied, or a second
// problem would fail the count.
TEST(BundleLoaderTest, ReportsEachFaultWithItsPath) {
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    // The place of the fault: member names joined by dots, with list positions counted from 0 in
    // brackets.
    std::string path;
    std::string message;  // a part of the message
  };
  // The theme cases need no set-up although the fixture has no theme: indexing a missing member of
  // a JSON object creates it. The case with 4294967296, which is 2 to the power 32, needs the
  // range checked on the full value: cut down to 32 bits it would become 0, which lies inside 0 to
  // 2147483647.
  const std::vector<Case> cases = {
      {"missing member", [](json& v) { v["interest_points"][0].erase("name_key"); },
       "interest_points[0].name_key", "is missing"},
      {"wrong type", [](json& v) { v["splash"]["display_time"] = "long"; }, "splash.display_time",
       "must be a number, not a string"},
      {"out of range", [](json& v) { v["splash"]["fade_time"] = 0; }, "splash.fade_time",
       "outside"},
      {"fraction for a whole number", [](json& v) { v["interest_points"][0]["number"] = 1.5; },
       "interest_points[0].number", "must be a whole number, not a fraction (1.5)"},
      {"number beyond 32 bits", [](json& v) { v["languages"]["versions"]["english"] = 4294967296; },
       "languages.versions.english", "is 4294967296, too large (outside 0 to 2147483647)"},
      // Beyond 64 bits and with an exponent the reader holds floating point: still whole.
      {"number beyond 64 bits",
       [](json& v) { v["languages"]["versions"]["english"] = json::parse("18446744073709551616"); },
       "languages.versions.english", "too large (outside 0 to 2147483647)"},
      {"whole number with an exponent", [](json& v) { v["interest_points"][0]["number"] = 1e30; },
       "interest_points[0].number", "is 1e+30, too large"},
      {"negative whole number", [](json& v) { v["interest_points"][0]["number"] = -1e30; },
       "interest_points[0].number", "too small"},
      {"number below its range", [](json& v) { v["interest_points"][0]["number"] = 0; },
       "interest_points[0].number", "is 0, too small (outside 1 to 2147483647)"},
      {"decimal above its range", [](json& v) { v["splash"]["fade_time"] = 61.5; },
       "splash.fade_time", "is 61.5, too large (outside 0.001 to 60)"},
      {"misspelt member", [](json& v) { v["splash"]["fade_tim"] = 1; }, "splash.fade_tim",
       "not a known member"},
      {"theme font size out of range", [](json& v) { v["theme"]["font_sizes"]["title"] = 500; },
       "theme.font_sizes.title", "outside 8 to 200"},
      {"theme font size with a fraction", [](json& v) { v["theme"]["font_sizes"]["text"] = 40.5; },
       "theme.font_sizes.text", "whole number"},
      {"theme colour misspelt", [](json& v) { v["theme"]["colours"]["pannel"] = "#FFFFFF"; },
       "theme.colours.pannel", "not a known member"},
      {"theme colour not a colour", [](json& v) { v["theme"]["colours"]["veil"] = "black"; },
       "theme.colours.veil", "#RRGGBB"},
      {"theme spacing of the wrong type", [](json& v) { v["theme"]["spacing"]["margin"] = "wide"; },
       "theme.spacing.margin", "must be a number"},
      {"incomplete content", [](json& v) { v["interest_points"][0]["panorama"].erase("hotspots"); },
       "interest_points[0].panorama.hotspots", "is missing"},
      {"content not an object", [](json& v) { v["interest_points"][0]["document"] = nullptr; },
       "interest_points[0].document", "must be an object, not null"},
      {"unknown game kind", [](json& v) { v["interest_points"][0]["game"]["kind"] = "chess"; },
       "interest_points[0].game.kind", "not a known game kind (quiz, "},
      {"quiz answer out of range",
       [](json& v) { v["interest_points"][0]["game"]["parameters"]["correct"] = 2; },
       "interest_points[0].game.parameters.correct", "outside 0 to 1"},
      {"quiz answer key not a string",
       [](json& v) { v["interest_points"][0]["game"]["parameters"]["answer_keys"][1] = 7; },
       "interest_points[0].game.parameters.answer_keys[1]", "must be a text key"},
      {"quiz with one answer",
       [](json& v) {
         // A braced list with one string makes a one-element array here, not a plain string.
         v["interest_points"][0]["game"]["parameters"]["answer_keys"] = {"p1_a"};
         // The fixture's correct is 1, which would point past the single answer left; 0 keeps the
         // number of answers the only fault.
         v["interest_points"][0]["game"]["parameters"]["correct"] = 0;
       },
       "interest_points[0].game.parameters.answer_keys", "at least two answers"},
      {"picture path leaving the bundle",
       [](json& v) { v["interest_points"][0]["blazon"] = "../../etc/passwd"; },
       "interest_points[0].blazon", "not a path inside the bundle"},
      {"absolute picture path", [](json& v) { v["map"]["picture"] = "/tmp/map.png"; },
       "map.picture", "not a path inside the bundle"},
      {"languages directory leaving the data folder",
       [](json& v) { v["languages"]["directory"] = "../Languages/"; }, "languages.directory",
       "relative folder ending with"},
      {"languages directory without its slash",
       [](json& v) { v["languages"]["directory"] = "Languages"; }, "languages.directory",
       "relative folder ending with"},
      {"unknown initial language", [](json& v) { v["languages"]["initial"] = "german"; },
       "languages.initial", "not a language (french, english)"},
      {"version missing for a language",
       [](json& v) { v["languages"]["versions"].erase("english"); }, "languages.versions.english",
       "is missing"},
      {"server address without its slash",
       [](json& v) { v["server"]["address"] = "http://example.org"; }, "server.address",
       "ending with \"/\""},
      {"server address of another scheme",
       [](json& v) { v["server"]["address"] = "ftp://example.org/"; }, "server.address",
       "http:// or https://"},
      {"connect longer than total",
       [](json& v) {
         // Both times are given, so the case does not rest on the defaults of 10 and 30. The
         // problem is expected at the connect time, with the total named in its message.
         v["server"]["connect_timeout_seconds"] = 40;
         v["server"]["total_timeout_seconds"] = 20;
       },
       "server.connect_timeout_seconds", "total_timeout_seconds"},
      {"download size cap too small", [](json& v) { v["server"]["max_download_bytes"] = 1000; },
       "server.max_download_bytes", "outside 1024 to 1073741824"},
      {"download size cap not whole", [](json& v) { v["server"]["max_download_bytes"] = 2048.5; },
       "server.max_download_bytes", "whole number"},
      {"bad colour", [](json& v) { v["colours"]["default_button"] = "#12345"; },
       "colours.default_button", "#RRGGBB"},
      {"hotspot not an object",
       [](json& v) { v["interest_points"][0]["panorama"]["hotspots"] = {3}; },
       "interest_points[0].panorama.hotspots[0]", "must be an object, not a number"},
      {"text key a language file cannot hold",
       [](json& v) { v["interest_points"][0]["name_key"] = "a=b"; }, "interest_points[0].name_key",
       "cannot be a text key"},
      {"no interest point", [](json& v) { v["interest_points"] = json::array(); },
       "interest_points", "lists no interest point"},
      {"other format", [](json& v) { v["format"] = 2; }, "format", "reads format 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallBundle bundle;
    c.spoil(bundle.visit());
    // The language files are written unspoilt, and no problem of theirs may be added: the key
    // "a=b" has no text in either of them, yet it must count as one problem, in visit.json.
    LoadedBundle loaded = LoadFromFolder(bundle);
    // ASSERT leaves the whole test function, so a wrong count also skips the cases after it; it
    // guards the use of problems[0]. The EXPECT checks below let the loop go on.
    ASSERT_EQ(loaded.problems.size(), 1u) << Describe(loaded.problems);
    EXPECT_EQ(loaded.problems[0].file, "visit.json");
    EXPECT_EQ(loaded.problems[0].path, c.path);
    EXPECT_NE(loaded.problems[0].message.find(c.message), std::string::npos)
        << loaded.problems[0].message;
  }
}

TEST(BundleLoaderTest, AWholeNumberWrittenWithAPointOrAnExponentReads) {
  SmallBundle bundle;
  // The JSON library holds both of these values as floating point; having no fraction, they must
  // still read as the integers 7 and 1000.
  bundle.visit()["interest_points"][0]["number"] = 7.0;
  bundle.visit()["languages"]["versions"]["english"] = json::parse("1e3");
  LoadedBundle loaded = LoadFromFolder(bundle);
  ASSERT_TRUE(loaded.ok()) << Describe(loaded.problems);
  EXPECT_EQ(loaded.bundle.interest_points[0].number, 7);
  EXPECT_EQ(loaded.bundle.languages.versions[1], (BundleLanguageVersion{"english", 1000}));
}

// Puts three unrelated faults in one bundle and expects all of them, so the first must not end the
// read.
TEST(BundleLoaderTest, CollectsAllProblemsInOneRead) {
  SmallBundle bundle;
  bundle.visit().erase("server");
  bundle.visit()["interest_points"][0]["game"]["kind"] = 3;
  bundle.visit()["interest_points"].push_back("not an interest point");
  LoadedBundle loaded = LoadFromFolder(bundle);
  std::vector<std::string> paths;
  for (const BundleProblem& problem : loaded.problems) paths.push_back(problem.path);
  // The comparison includes order: server first, then the interest points by position.
  EXPECT_EQ(paths, (std::vector<std::string>{"server", "interest_points[0].game.kind",
                                             "interest_points[1]"}))
      << Describe(loaded.problems);
}

TEST(BundleLoaderTest, ReportsAMemberGivenTwiceWithItsPath) {
  // Built as text: the JSON library itself would keep only one of the two.
  std::string text = SmallBundle().visit().dump();
  // dump() without an indent puts no space after the colon, so this text matches exactly. If it
  // did not, find would return npos and replace would throw.
  const std::string marker = "\"name_key\":\"p1_name\"";
  text.replace(text.find(marker), marker.size(), marker + ",\"name_key\":\"p1_other\"");
  LoadedBundle loaded = BundleLoader::Parse(text);
  ASSERT_EQ(loaded.problems.size(), 1u) << Describe(loaded.problems);
  EXPECT_EQ(loaded.problems[0].path, "interest_points[0].name_key");
  EXPECT_NE(loaded.problems[0].message.find("given twice"), std::string::npos);
}

TEST(BundleLoaderTest, BadJsonAndMissingFileAreProblemsNotExceptions) {
  // The text ends just after an opening brace on its second line, which is the line the message
  // has to name.
  LoadedBundle truncated = BundleLoader::Parse("{\"format\": 1,\n \"server\": {");
  ASSERT_EQ(truncated.problems.size(), 1u);
  EXPECT_NE(truncated.problems[0].message.find("not valid JSON"), std::string::npos);
  EXPECT_NE(truncated.problems[0].message.find("line 2"), std::string::npos)
      << truncated.problems[0].message;

  LoadedBundle not_object = BundleLoader::Parse("[1, 2]");
  ASSERT_EQ(not_object.problems.size(), 1u);
  EXPECT_NE(not_object.problems[0].message.find("must be an object"), std::string::npos);

  // With no file at all, the one problem is the missing visit.json; absent language files and
  // pictures add none of their own.
  TemporaryFolder empty;
  LoadedBundle missing = BundleLoader::Load(DirectoryBundleFiles(empty.path()));
  ASSERT_EQ(missing.problems.size(), 1u);
  EXPECT_EQ(missing.problems[0].file, "visit.json");
  EXPECT_NE(missing.problems[0].message.find("is missing"), std::string::npos);
}

}  // namespace
}  // namespace hv

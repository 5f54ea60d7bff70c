#include "authoring/script/visit_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hv {
namespace {

using ::testing::HasSubstr;
using Kind = VisitScript::Command::Kind;
using TargetKind = VisitScript::Target::Kind;

TEST(VisitScriptTest, ParsesEveryCommandWithItsLineNumber) {
  VisitScript script = VisitScript::Parse(
      "# the tour\r\n"
      "frames 3\r\n"
      "\n"
      "   wait 0.25  \n"
      "tap Main:Canvas/Map/Button[2]\n"
      "\ttap \"Start the visit\"\n"
      "drag 'Last Scene:Canvas/Word 1' \"Slot \\\"A\\\"\"\n"
      "drag Grid/L Grid/I 'Grid/O 2' Grid/N\n"
      "show\n"
      "state\n"
      "  # indented comment\n"
      "quit");
  ASSERT_TRUE(script.ok()) << script.errors().front().ToString();
  const auto& c = script.commands();
  ASSERT_EQ(c.size(), 9u);

  EXPECT_EQ(c[0].kind, Kind::kFrames);
  EXPECT_EQ(c[0].frames, 3);
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[1].kind, Kind::kWait);
  EXPECT_DOUBLE_EQ(c[1].seconds, 0.25);
  EXPECT_EQ(c[1].line, 4);
  // The stored text is the line without its surrounding blanks.
  EXPECT_EQ(c[1].text, "wait 0.25");

  EXPECT_EQ(c[2].kind, Kind::kTap);
  // The quoting decides the kind of target: a bare or single-quoted word is a path, a
  // double-quoted one is a text to look for.
  EXPECT_EQ(c[2].target, (VisitScript::Target{TargetKind::kPath, "Main:Canvas/Map/Button[2]"}));
  EXPECT_EQ(c[3].target, (VisitScript::Target{TargetKind::kText, "Start the visit"}));
  EXPECT_EQ(c[3].line, 6);

  EXPECT_EQ(c[4].kind, Kind::kDrag);
  EXPECT_EQ(c[4].target, (VisitScript::Target{TargetKind::kPath, "Last Scene:Canvas/Word 1"}));
  // The first argument of drag is the target and the rest go into through, in order. The escaped
  // quotes come back as plain ones.
  EXPECT_EQ(c[4].through, (std::vector<VisitScript::Target>{{TargetKind::kText, "Slot \"A\""}}));

  EXPECT_EQ(c[5].target, (VisitScript::Target{TargetKind::kPath, "Grid/L"}));
  EXPECT_EQ(c[5].through, (std::vector<VisitScript::Target>{{TargetKind::kPath, "Grid/I"},
                                                            {TargetKind::kPath, "Grid/O 2"},
                                                            {TargetKind::kPath, "Grid/N"}}));
  EXPECT_EQ(c[6].kind, Kind::kShow);
  EXPECT_EQ(c[7].kind, Kind::kState);
  EXPECT_EQ(c[8].kind, Kind::kQuit);
  EXPECT_EQ(c[8].line, 12);
}

TEST(VisitScriptTest, RejectsBadLinesWithTheirLineNumbers) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"jump 3", "unknown command \"jump\""},
      {"Frames 3", "unknown command \"Frames\""},
      {"\"tap\" x", "unknown command"},
      {"frames", "frames: missing argument (usage: frames N)"},
      {"frames 1 2", "frames: too many arguments"},
      {"frames -1", "frames: bad frame count \"-1\""},
      {"frames 2.5", "frames: bad frame count"},
      {"frames 1000001", "frames: bad frame count"},
      {"frames 99999999999999999999", "frames: bad frame count"},
      {"frames 3x", "frames: bad frame count"},
      {"frames \"3\"", "frames: bad frame count"},
      {"wait", "wait: missing argument"},
      {"wait soon", "wait: bad number of seconds \"soon\""},
      {"wait -0.5", "wait: bad number of seconds"},
      {"wait nan", "wait: bad number of seconds"},
      {"wait inf", "wait: bad number of seconds"},
      {"wait 1e400", "wait: bad number of seconds"},
      {"wait 3601", "wait: bad number of seconds"},
      {"wait 1s", "wait: bad number of seconds"},
      {"tap", "tap: missing argument (usage: tap TARGET or tap X Y)"},
      {"tap Main:Canvas/Ok Main:Canvas/No", "tap: bad pixel position \"Main:Canvas/Ok\""},
      {"tap Start the visit", "tap: too many arguments"},
      {"tap \"\"", "tap: empty text"},
      {"tap ''", "tap: empty path"},
      {"tap \"Start", "unterminated quote"},
      {"tap \"Start\"now", "expected a space after the closing quote"},
      {"tap \"a\\qb\"", "unknown escape \\q"},
      {"drag Main:Canvas/Piece", "drag: missing argument (usage: drag TARGET TARGET [TARGET...])"},
      {"drag a \"\"", "drag: empty text"},
      {"drag a b '' c", "drag: empty path"},
      {"key", "key: missing argument (usage: key tab|shift+tab|enter"},
      {"key Tab", "key: unknown key \"Tab\""},
      {"key \"tab\"", "key: unknown key"},
      {"key ctrl+tab", "key: unknown key \"ctrl+tab\" (tab, shift+tab, enter, space, escape,"},
      {"key tab tab", "key: too many arguments"},
      {"show all", "show: too many arguments"},
      {"state now", "state: too many arguments"},
      {"quit 0", "quit: too many arguments"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A good line before and after: the error keeps its own line number.
    VisitScript script = VisitScript::Parse(std::string("show\n\n") + c.line + "\nquit\n");
    ASSERT_EQ(script.errors().size(), 1u);
    EXPECT_EQ(script.errors()[0].line, 3);
    EXPECT_THAT(script.errors()[0].message, HasSubstr(c.message));
    EXPECT_THAT(script.errors()[0].ToString(), ::testing::StartsWith("line 3: "));
    EXPECT_EQ(script.commands().size(), 2u);
  }
}

TEST(VisitScriptTest, ListsEveryBadLine) {
  VisitScript script = VisitScript::Parse("frames x\nshow\nwait\n# fine\nfly\n");
  ASSERT_EQ(script.errors().size(), 3u);
  EXPECT_EQ(script.errors()[0].line, 1);
  EXPECT_EQ(script.errors()[1].line, 3);
  EXPECT_EQ(script.errors()[2].line, 5);
  EXPECT_FALSE(script.ok());
}

TEST(VisitScriptTest, NumbersAtTheLimitsAreAccepted) {
  // Both ends of each range are included, and a fraction may start with the point.
  VisitScript script = VisitScript::Parse("frames 0\nframes 1000000\nwait 0\nwait 3600\nwait .5\n");
  ASSERT_TRUE(script.ok()) << script.errors().front().ToString();
  EXPECT_EQ(script.commands()[1].frames, 1'000'000);
  EXPECT_DOUBLE_EQ(script.commands()[3].seconds, 3600);
  EXPECT_DOUBLE_EQ(script.commands()[4].seconds, 0.5);
}

TEST(VisitScriptTest, EmptyAndCommentOnlyScriptsHaveNoCommands) {
  // In the strings with a byte order mark, the last hex escape ends at # or s because neither is a
  // hex digit. A command such as frames or drag placed there would have its first letters read
  // into the escape.
  for (const char* text : {"", "\n\n", "# nothing\n   \n#\n", "\xEF\xBB\xBF# marked\n"}) {
    VisitScript script = VisitScript::Parse(text);
    EXPECT_TRUE(script.ok());
    EXPECT_TRUE(script.commands().empty());
  }
  // The byte order mark does not hide the first command.
  EXPECT_EQ(VisitScript::Parse("\xEF\xBB\xBFshow").commands().size(), 1u);
}

// What show prints is what tap takes back, whatever the names hold.
TEST(VisitScriptTest, QuotedPathsAndTextsReadBackUnchanged) {
  // These hold the characters that have a meaning in a script: blanks, the comment sign, both
  // kinds of quote, the backslash and line breaks. A raw line break would split the command in
  // two, so ToString has to write it in another form.
  const char* values[] = {"Main:Canvas/Ok",          "Last Scene:Canvas/Close", "Main:Canvas/#3",
                          "Main:Canvas/'quoted'",    "Main:Canvas/Tab\there",   "\"Main\":a\\b",
                          "Main:Canvas/Line\nTwo\r", "Main:Canvas/Item[1]"};
  for (const char* value : values) {
    SCOPED_TRACE(value);
    for (auto kind : {TargetKind::kPath, TargetKind::kText}) {
      VisitScript::Target target{kind, value};
      VisitScript script = VisitScript::Parse("tap " + target.ToString());
      ASSERT_TRUE(script.ok()) << script.errors().front().ToString();
      EXPECT_EQ(script.commands()[0].target, target);
    }
  }
  // Reading back cannot tell which quoting was used, so the exact forms are fixed here: a plain
  // path stays bare, a path with a space gets single quotes, and a line break in a text becomes a
  // backslash and an n.
  EXPECT_EQ(VisitScript::QuotePath("Main:Canvas/Ok"), "Main:Canvas/Ok");
  EXPECT_EQ(VisitScript::QuotePath("Last Scene:Canvas"), "'Last Scene:Canvas'");
  EXPECT_EQ(VisitScript::QuoteText("Say \"hi\"\n"), "\"Say \\\"hi\\\"\\n\"");
}

}  // namespace
}  // namespace hv

namespace hv::test {
namespace {

// A path written in double quotes is looked for as a text; the message then says how paths
// are quoted, and only for what reads as a path.
TEST(VisitScriptQuotingHintTest, ATextThatReadsAsAPathGetsTheSingleQuotedForm) {
  using Target = VisitScript::Target;
  struct Case {
    Target target;
    const char* hint;
  };
  const Case cases[] = {
      {{Target::Kind::kText, "360:360/Screen/Panorama 1/Hotspots/Spot 1"},
       " (an element path takes single quotes: '360:360/Screen/Panorama 1/Hotspots/Spot 1')"},
      {{Target::Kind::kText, "Header:Header/Bar/Back"},
       " (an element path takes single quotes: Header:Header/Bar/Back)"},
      {{Target::Kind::kText, "Note: 1/2 done"}, ""},
      {{Target::Kind::kText, "Close"}, ""},
      {{Target::Kind::kText, ":Main/Map"}, ""},
      {{Target::Kind::kText, "Main:Map"}, ""},
      {{Target::Kind::kPath, "Main:Map/Point 1"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.target.QuotingHint(), c.hint) << c.target.value;
}

}  // namespace
}  // namespace hv::test

/*
 * Checks how LanguageFileParser turns the bytes of a key=text file into a dictionary and a list of
 * messages. Tables of small files go through Parse once for each way of cutting lines, and the
 * texts are compared with those written beside the file. Later tests cover the messages, their
 * order and line numbers, and ParseInto, which adds to containers the caller has already filled.
 */
#include "localisation/language_file_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hv {
namespace {

using Dictionary = LanguageFileParser::Dictionary;
using namespace std::string_literals;
using LineEnds = LanguageFileParser::LineEnds;
using Level = LanguageFileParser::Message::Level;

// The modes differ in one point: a CR with no LF after it ends a line under kFolder but is an
// ordinary character under kResource.
constexpr auto kFolder = LineEnds::kCrLfLfOrCr;
constexpr auto kResource = LineEnds::kCrLfOrLf;

// One dictionary serves both modes, so a row whose reading changes with a lone CR belongs in
// LineEndCase. The file is a std::string so that it can hold a NUL byte.
struct GrammarCase {
  const char* what;
  std::string file;
  Dictionary expected;
};

// Cases whose reading does not depend on how lines are cut: both sources must agree.
TEST(LanguageFileParserTest, GrammarIsTheSameForBothSources) {
  // In the row with a backslash before the escape, the file holds two backslashes and an n: the
  // first is not followed by n and stays, the second pairs with the n, giving a backslash and a
  // line feed. A \x escape takes in every hex digit after it, so text going on with 0-9 or a-f
  // needs a split literal.
  const std::vector<GrammarCase> cases = {
      {"empty file", "", {}},
      {"only line breaks", "\n\r\n\n", {}},
      {"first = splits, later ones are text", "k=a=b", {{"k", "a=b"}}},
      {"spaces stay on both sides", "a = b", {{"a ", " b"}}},
      {"spaces around the whole line stay", "  k  =  v  ", {{"  k  ", "  v  "}}},
      {"comment at line start, even with =", "#k=a\nx=1", {{"x", "1"}}},
      {"a leading space makes # part of the key", " #k=a", {{" #k", "a"}}},
      {"# inside the text is text", "k=#a # b", {{"k", "#a # b"}}},
      {"# inside the key is key", "k#=a", {{"k#", "a"}}},
      {"lines without = are skipped", "hello\n\n   \nk=v\nworld", {{"k", "v"}}},
      {"empty key", "=v", {{"", "v"}}},
      {"empty text", "k=", {{"k", ""}}},
      {"only the separator", "=", {{"", ""}}},
      {"keys are case-sensitive", "K=1\nk=2", {{"K", "1"}, {"k", "2"}}},
      {"CR LF cuts", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
      {"LF cuts, no final break", "a=1\nb=2", {{"a", "1"}, {"b", "2"}}},
      {"escape becomes a line feed", "k=one\\ntwo", {{"k", "one\ntwo"}}},
      {"escapes side by side", "k=\\n\\n", {{"k", "\n\n"}}},
      {"escape at both ends", "k=\\nx\\n", {{"k", "\nx\n"}}},
      {"other backslashes stay", "k=a\\tb\\\\c\\", {{"k", "a\\tb\\\\c\\"}}},
      {"a backslash before the escape stays", "k=\\\\n", {{"k", "\\\n"}}},
      {"capital N is no escape", "k=a\\Nb", {{"k", "a\\Nb"}}},
      {"the key is not unescaped", "a\\nb=c", {{"a\\nb", "c"}}},
      {"UTF-8 passes unchanged",
       "titre=Ch\xC3\xA2teau \xE2\x80\x94 vue",
       {{"titre", "Ch\xC3\xA2teau \xE2\x80\x94 vue"}}},
      {"a NUL byte is ordinary text", "k=a\0b"s, {{"k", "a\0b"s}}},
      // Editors save files with a byte order mark: it is no part of the first key or comment,
      // but one anywhere else is ordinary text.
      {"byte order mark skipped", "\xEF\xBB\xBFk=v\nx=1", {{"k", "v"}, {"x", "1"}}},
      {"byte order mark before a comment", "\xEF\xBB\xBF#c=1", {}},
      {"byte order mark alone", "\xEF\xBB\xBF", {}},
      {"byte order mark only at the start",
       "k=v\n\xEF\xBB\xBFx=1",
       {{"k", "v"}, {"\xEF\xBB\xBFx", "1"}}},
  };
  for (const auto& c : cases) {
    for (const LineEnds mode : {kFolder, kResource}) {
      SCOPED_TRACE(std::string(c.what) + (mode == kFolder ? " (folder)" : " (resource)"));
      const auto result = LanguageFileParser::Parse(c.file, mode);
      EXPECT_EQ(result.texts, c.expected);
      EXPECT_TRUE(result.messages.empty());
    }
  }
}

struct LineEndCase {
  const char* what;
  std::string file;
  Dictionary folder;
  Dictionary resource;
};

// A lone CR ends a line only in the persistent data folder's file.
TEST(LanguageFileParserTest, LoneCarriageReturnCutsOnlyTheFolderFile) {
  // For CR CR LF, kFolder cuts at the first CR and again at the CR LF, skipping the empty line
  // between; kResource cuts once and leaves the first CR in a's text. For the CR before the
  // separator, kFolder skips the line k, then reads =v with an empty key.
  const std::vector<LineEndCase> cases = {
      {"lone CR between entries", "a=1\rb=2", {{"a", "1"}, {"b", "2"}}, {{"a", "1\rb=2"}}},
      {"lone CR at the end", "k=v\r", {{"k", "v"}}, {{"k", "v\r"}}},
      {"CR CR LF", "a=1\r\r\nb=2", {{"a", "1"}, {"b", "2"}}, {{"a", "1\r"}, {"b", "2"}}},
      {"lone CR before the separator",
       "k\r=v\nx=1",
       {{"", "v"}, {"x", "1"}},
       {{"k\r", "v"}, {"x", "1"}}},
      {"lone CR then a comment", "a=1\r#b=2", {{"a", "1"}}, {{"a", "1\r#b=2"}}},
      {"LF CR is two breaks", "a=1\n\rb=2", {{"a", "1"}, {"b", "2"}}, {{"a", "1"}, {"\rb", "2"}}},
      {"only lone CRs", "\r\r\r", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LanguageFileParser::Parse(c.file, kFolder).texts, c.folder);
    EXPECT_EQ(LanguageFileParser::Parse(c.file, kResource).texts, c.resource);
  }
}

// Texts are unescaped where they lie in the kept copy of the file, and the next backslash is
// looked for across lines: an escape never spans a line break, and a backslash in a key, a
// comment, a skipped line or a duplicate leaves the texts around it alone.
TEST(LanguageFileParserTest, EscapesStayInsideTheirOwnText) {
  // Only the lone CR row differs by mode: kResource keeps one line, where the backslash is
  // followed by the CR and not by n, so it stays.
  const std::vector<LineEndCase> cases = {
      {"backslash at a line end, n on the next line",
       "k=a\\\nn=b",
       {{"k", "a\\"}, {"n", "b"}},
       {{"k", "a\\"}, {"n", "b"}}},
      {"backslash before a lone CR", "k=a\\\rn=b", {{"k", "a\\"}, {"n", "b"}}, {{"k", "a\\\rn=b"}}},
      {"backslashes in keys only",
       "a\\1=x\na\\2=y",
       {{"a\\1", "x"}, {"a\\2", "y"}},
       {{"a\\1", "x"}, {"a\\2", "y"}}},
      {"escape in a key, then in its text", "a\\n=x\\ny", {{"a\\n", "x\ny"}}, {{"a\\n", "x\ny"}}},
      {"escapes in a comment and a skipped line",
       "#c=\\n\nx\\ny\nk=v\\n",
       {{"k", "v\n"}},
       {{"k", "v\n"}}},
      {"escaped duplicate, then a plain text",
       "k=1\nk=x\\ny\nz=2",
       {{"k", "1"}, {"z", "2"}},
       {{"k", "1"}, {"z", "2"}}},
      {"escapes on many lines",
       "a=1\\n2\r\nb=\\n\r\nc=3\\n\\n4",
       {{"a", "1\n2"}, {"b", "\n"}, {"c", "3\n\n4"}},
       {{"a", "1\n2"}, {"b", "\n"}, {"c", "3\n\n4"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LanguageFileParser::Parse(c.file, kFolder).texts, c.folder);
    EXPECT_EQ(LanguageFileParser::Parse(c.file, kResource).texts, c.resource);
  }
}

TEST(LanguageFileParserTest, EmptyViewWithoutStorage) {
  for (const LineEnds mode : {kFolder, kResource}) {
    // A default string_view has a null data pointer, unlike the empty std::string in the grammar
    // table, so this input reaches the parser with no buffer behind it.
    const auto result = LanguageFileParser::Parse(std::string_view(), mode);
    EXPECT_TRUE(result.texts.empty());
    EXPECT_TRUE(result.messages.empty());
  }
}

TEST(LanguageFileParserTest, FirstOccurrenceWinsAndEachLaterOneIsReportedInOrder) {
  // Keys alone decide: a=1 and b=1 are no duplicates. The later lines repeat b, a, the empty key
  // and b again, so b is reported twice.
  const auto result = LanguageFileParser::Parse("a=1\nb=1\nb=2\n=x\na=2\n=y\nb=3", kFolder);
  EXPECT_EQ(result.texts, (Dictionary{{"a", "1"}, {"b", "1"}, {"", "x"}}));
  const std::vector<LanguageFileParser::Message> expected = {
      {Level::kWarning, "Duplicated key: b"},
      {Level::kWarning, "Duplicated key: a"},
      {Level::kWarning, "Duplicated key: "},
      {Level::kWarning, "Duplicated key: b"},
  };
  EXPECT_EQ(result.messages, expected);
}

// Bad bytes never get into a text: each is replaced and its line reported, counted the way the
// source cuts lines. Whatever else the line holds reads as in a valid file.
TEST(LanguageFileParserTest, InvalidUtf8IsReplacedAndReportedWithItsLine) {
  // The bad bytes are an overlong form (C0 AF), a surrogate (ED A0 80), a value above U+10FFFF (F4
  // 90 80 80) and a sequence cut short by the end of the file (E2 82). Each run becomes one
  // U+FFFD, and the last line gets one message for its three runs.
  const std::string file = "a=1\rb=\xC0\xAF\nb=2\n\xED\xA0\x80k=\xF4\x90\x80\x80|\xE2\x82";
  const auto line = [](int n) {
    return LanguageFileParser::Message{
        Level::kWarning,
        "Invalid UTF-8 on line " + std::to_string(n) + " of the language file, shown as U+FFFD"};
  };
  const auto folder = LanguageFileParser::Parse(file, kFolder);
  EXPECT_EQ(folder.texts, (Dictionary{{"a", "1"}, {"b", "\uFFFD"}, {"\uFFFDk", "\uFFFD|\uFFFD"}}));
  EXPECT_EQ(folder.messages,
            (std::vector{line(2), {Level::kWarning, "Duplicated key: b"}, line(4)}));

  // The CR cuts nothing here, so the first b= is part of a's text. That makes b=2 the first b,
  // with no duplicate warning, and the reported lines become 1 and 3.
  const auto resource = LanguageFileParser::Parse(file, kResource);
  EXPECT_EQ(resource.texts,
            (Dictionary{{"a", "1\rb=\uFFFD"}, {"b", "2"}, {"\uFFFDk", "\uFFFD|\uFFFD"}}));
  EXPECT_EQ(resource.messages, (std::vector{line(1), line(3)}));
}

TEST(LanguageFileParserTest, ParseIntoFillsTheCallersMapAndAppendsMessages) {
  Dictionary texts{{"kept", "old"}};
  const Dictionary* const address = &texts;
  std::vector<LanguageFileParser::Message> messages{{Level::kInformation, "earlier"}};
  // An entry already in the map counts as the first occurrence, so kept stays "old" and the line
  // that repeats it is reported.
  LanguageFileParser::ParseInto("kept=new\nfresh=1", kResource, texts, messages);
  EXPECT_EQ(&texts, address);
  EXPECT_EQ(texts, (Dictionary{{"kept", "old"}, {"fresh", "1"}}));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "earlier");
  EXPECT_EQ(messages[1], (LanguageFileParser::Message{Level::kWarning, "Duplicated key: kept"}));
}

TEST(LanguageFileParserTest, LongFileKeepsEveryEntry) {
  // Thousands of entries cut by lone CRs: each must come back, none merged with its neighbour.
  std::string file;
  for (int i = 0; i < 5000; ++i)
    file += "key" + std::to_string(i) + "=text " + std::to_string(i) + "\r";
  const auto folder = LanguageFileParser::Parse(file, kFolder);
  ASSERT_EQ(folder.texts.size(), 5000u);
  EXPECT_EQ(folder.texts.at("key0"), "text 0");
  EXPECT_EQ(folder.texts.at("key4999"), "text 4999");
  // With no LF the whole file is one line: its first = ends the key key0, and the other 4999
  // entries fall into that text.
  const auto resource = LanguageFileParser::Parse(file, kResource);
  ASSERT_EQ(resource.texts.size(), 1u);
  EXPECT_EQ(resource.texts.begin()->first, "key0");
}

}  // namespace
}  // namespace hv

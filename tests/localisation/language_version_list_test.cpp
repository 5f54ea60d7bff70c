/*
 * Feeds server answers to LanguageVersionList::Parse and checks the entries it accepts and the
 * warnings it gives. Tables of cases go through one shared checker, which compares entries exactly
 * and in order, and looks for one fragment in each warning. The last three tests call Parse
 * directly, because they build large bodies or change the known names. Throughout, a bad entry
 * costs itself and one warning, while a body that is not JSON yields no entries at all.
 */
#include "localisation/language_version_list.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace hv {
namespace {

using Entry = LanguageVersionList::Entry;
using namespace std::string_literals;

constexpr std::array<std::string_view, 2> kKnown = {"french", "english"};

// An empty warnings list is an expectation too: the checker compares the counts, so such a row
// fails if Parse warns at all.
struct Case {
  const char* what;
  std::string body;
  std::vector<Entry> entries;
  // One part per expected warning, in order; each must appear in its warning.
  std::vector<std::string> warnings;
};

void Check(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.body);
    const auto list = LanguageVersionList::Parse(c.body, kKnown);
    EXPECT_EQ(list.entries(), c.entries);
    // Asserted because the loop below indexes both lists with the same i. A mismatch leaves Check
    // at once, so the later rows of that table do not run.
    ASSERT_EQ(list.warnings().size(), c.warnings.size());
    for (std::size_t i = 0; i < c.warnings.size(); ++i) {
      EXPECT_NE(list.warnings()[i].find(c.warnings[i]), std::string::npos) << list.warnings()[i];
    }
  }
}

TEST(LanguageVersionListTest, ReadsValidDocuments) {
  // An absent or null version gives 0 without a warning, whereas a version of the wrong type is
  // warned about and skipped. Both 32-bit limits are accepted here; the values one step outside
  // them are refused in the version test.
  Check({
      {"both languages",
       R"({"languages":[{"name":"french","version":3},{"name":"english","version":2}]})",
       {{"french", 3}, {"english", 2}},
       {}},
      {"server order is kept",
       R"({"languages":[{"name":"english","version":1},{"name":"french","version":7}]})",
       {{"english", 1}, {"french", 7}},
       {}},
      {"other keys are ignored",
       R"({"status":"ok","languages":[{"id":4,"name":"french","version":1,"label":"FR"}]})",
       {{"french", 1}},
       {}},
      {"missing version reads as 0", R"({"languages":[{"name":"english"}]})", {{"english", 0}}, {}},
      {"null version reads as 0",
       R"({"languages":[{"name":"english","version":null}]})",
       {{"english", 0}},
       {}},
      {"no languages key", R"({"status":"ok"})", {}, {}},
      {"empty array", R"({"languages":[]})", {}, {}},
      {"whitespace around", " \r\n\t{\"languages\":[]}\n", {}, {}},
      {"zero", R"({"languages":[{"name":"french","version":0}]})", {{"french", 0}}, {}},
      {"negative", R"({"languages":[{"name":"french","version":-4}]})", {{"french", -4}}, {}},
      {"32-bit limits",
       R"({"languages":[{"name":"french","version":2147483647},)"
       R"({"name":"english","version":-2147483648}]})",
       {{"french", 2147483647}, {"english", -2147483648}},
       {}},
  });
}

TEST(LanguageVersionListTest, SkipsNamesThatAreNotKnownLanguages) {
  // The argument is raw JSON, quotes included, so a row can put a number or an array in place of
  // the name. The english entry behind it shows that parsing goes on after a skip.
  const auto entry = [](const std::string& name) {
    return R"({"languages":[{"name":)" + name + R"(,"version":1},{"name":"english","version":2}]})";
  };
  // Names must match whole and in the same case. The NUL here is a JSON escape, so the document
  // still parses and just the name is refused; a raw NUL byte makes Parse refuse the whole body.
  Check({
      {"path", entry(R"("../../x")"), {{"english", 2}}, {"entry 0 names an unknown language"}},
      {"other language", entry(R"("German")"), {{"english", 2}}, {"\"German\""}},
      {"wrong case", entry(R"("French")"), {{"english", 2}}, {"unknown"}},
      {"the none member", entry(R"("none")"), {{"english", 2}}, {"unknown"}},
      {"empty", entry(R"("")"), {{"english", 2}}, {"unknown"}},
      {"padded", entry(R"(" french")"), {{"english", 2}}, {"unknown"}},
      {"with a NUL", entry(R"("french\u0000")"), {{"english", 2}}, {"unknown"}},
      {"with a slash", entry(R"("french/")"), {{"english", 2}}, {"unknown"}},
      {"number", entry("7"), {{"english", 2}}, {"entry 0 has no name"}},
      {"null", entry("null"), {{"english", 2}}, {"has no name"}},
      {"array", entry(R"(["french"])"), {{"english", 2}}, {"has no name"}},
      {"missing", R"({"languages":[{"version":1}]})", {}, {"entry 0 has no name"}},
  });
}

TEST(LanguageVersionListTest, KeepsTheFirstValidEntryOfARepeatedName) {
  // A name is taken once an entry with it has been accepted. In the last row entry 0 is skipped
  // for its string version, so entry 1 gives french 4 and is not reported as a repeat.
  Check({
      {"repeat",
       R"({"languages":[{"name":"french","version":3},{"name":"french","version":9}]})",
       {{"french", 3}},
       {"entry 1 repeats the language french"}},
      {"repeat after another",
       R"({"languages":[{"name":"french","version":3},{"name":"english","version":1},)"
       R"({"name":"french","version":1},{"name":"english","version":5}]})",
       {{"french", 3}, {"english", 1}},
       {"entry 2 repeats", "entry 3 repeats"}},
      {"a skipped entry does not count",
       R"({"languages":[{"name":"french","version":"3"},{"name":"french","version":4}]})",
       {{"french", 4}},
       {"entry 0 (french) has a version that is not a 32-bit integer"}},
  });
}

TEST(LanguageVersionListTest, SkipsVersionsThatAreNotThirtyTwoBitIntegers) {
  const auto entry = [](const std::string& version) {
    return R"({"languages":[{"name":"french","version":)" + version +
           R"(},{"name":"english","version":2}]})";
  };
  // 3.0 and 1e2 are whole in value but written as reals, and are refused for it. The large values
  // guard against narrowing: cut to 32 bits, 4294967296 would become 0 and 18446744073709551615
  // would become -1, both acceptable versions.
  const std::vector<std::string> bad = {
      R"("3")",
      "3.0",
      "3.5",
      "1e2",
      "true",
      "[]",
      "{}",
      "2147483648",
      "-2147483649",
      "4294967296",
      "9223372036854775807",
      "18446744073709551615",
      "18446744073709551616",
      "-9223372036854775809",
  };
  std::vector<Case> cases;
  for (const auto& version : bad) {
    cases.push_back({"bad version", entry(version), {{"english", 2}}, {"not a 32-bit integer"}});
  }
  Check(cases);
}

TEST(LanguageVersionListTest, WrongShapesOfferNothing) {
  // A wrong outer shape gives one warning for the document, but inside the array each wrong
  // element gets its own and the good one after them is kept. A null languages value warns, while
  // a missing key does not.
  Check({
      {"top-level array", R"([{"name":"french","version":1}])", {}, {"not a JSON object"}},
      {"top-level string", R"("languages")", {}, {"not a JSON object"}},
      {"top-level number", "12", {}, {"not a JSON object"}},
      {"top-level null", "null", {}, {"not a JSON object"}},
      {"languages object", R"({"languages":{"name":"french","version":1}})", {}, {"not an array"}},
      {"languages string", R"({"languages":"french"})", {}, {"not an array"}},
      {"languages null", R"({"languages":null})", {}, {"not an array"}},
      {"entries not objects",
       R"({"languages":["french",3,null,[{"name":"french"}],{"name":"english","version":1}]})",
       {{"english", 1}},
       {"entry 0 is not an object", "entry 1 is not", "entry 2 is not", "entry 3 is not"}},
  });
}

TEST(LanguageVersionListTest, BodiesThatAreNotJsonGiveOneWarning) {
  // 1e400 is beyond the largest double, about 1.8e308, and takes the whole document with it,
  // unlike an integer too large for 32 bits. The s suffix keeps the bytes after the NUL in the
  // string. The document before the first NUL is 16 bytes long, so that NUL is byte 17, counting
  // from 1.
  Check({
      {"empty", "", {}, {"not JSON"}},
      {"html error page", "<html><body>502 Bad Gateway</body></html>", {}, {"at byte 1"}},
      {"cut short", R"({"languages":[{"name":"french",)", {}, {"not JSON"}},
      {"trailing text", R"({"languages":[]} x)", {}, {"not JSON"}},
      {"two documents", "{}{}", {}, {"not JSON"}},
      {"comment", "/* v */ {\"languages\":[]}", {}, {"not JSON"}},
      {"single quotes", "{'languages':[]}", {}, {"not JSON"}},
      {"invalid UTF-8", "{\"languages\":[{\"name\":\"fr\xff\"}]}", {}, {"not JSON"}},
      {"number beyond a double",
       R"({"languages":[{"name":"french","version":1e400}]})",
       {},
       {"out of range"}},
      {"NUL byte after the document", "{\"languages\":[]}\0x"s, {}, {"NUL byte at byte 17"}},
      {"NUL byte in a string", "{\"languages\":[{\"name\":\"french\0\"}]}"s, {}, {"NUL byte"}},
  });
}

TEST(LanguageVersionListTest, DeepNestingIsRejectedWithoutCrashing) {
  // The first bracket opens the languages array and the second is its entry 0, so the other 99,999
  // levels count as one entry that is not an object. Code that recurses once per level could
  // exhaust the stack here.
  const std::string deep =
      "{\"languages\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  const auto list = LanguageVersionList::Parse(deep, kKnown);
  EXPECT_TRUE(list.entries().empty());
  ASSERT_EQ(list.warnings().size(), 1u);
  EXPECT_NE(list.warnings()[0].find("entry 0 is not an object"), std::string::npos);
}

TEST(LanguageVersionListTest, WarningsQuoteServerTextSafely) {
  // The escape character and line feed are JSON escapes, and the accented letter is two raw UTF-8
  // bytes. The warning has to escape all three again after decoding, and cut the 5,000 letters
  // short.
  const std::string body = "{\"languages\":[{\"name\":\"\\u001b[31m\xc3\xa9\\n" +
                           std::string(5000, 'x') + "\",\"version\":1}]}";
  const auto list = LanguageVersionList::Parse(body, kKnown);
  ASSERT_EQ(list.warnings().size(), 1u);
  const std::string& warning = list.warnings()[0];
  EXPECT_LT(warning.size(), 200u);
  for (const char c : warning) {
    EXPECT_TRUE(c >= 0x20 && c < 0x7f)
        << "byte " << static_cast<int>(static_cast<unsigned char>(c));
  }
  EXPECT_NE(warning.find("\\u001b[31m\\u00e9\\n"), std::string::npos) << warning;
}

TEST(LanguageVersionListTest, KnownNamesComeFromTheCaller) {
  constexpr std::array<std::string_view, 1> only_english = {"english"};
  const auto list = LanguageVersionList::Parse(
      R"({"languages":[{"name":"french","version":3},{"name":"english","version":2}]})",
      only_english);
  EXPECT_EQ(list.entries(), (std::vector<Entry>{{"english", 2}}));
  EXPECT_EQ(list.warnings().size(), 1u);
  // With no known names even a valid entry is dropped; its missing version alone would just read
  // as 0.
  EXPECT_TRUE(
      LanguageVersionList::Parse(R"({"languages":[{"name":"english"}]})", {}).entries().empty());
}

}  // namespace
}  // namespace hv

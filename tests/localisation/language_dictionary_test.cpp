#include "localisation/language_dictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "localisation/language_file_parser.h"

namespace hv {
namespace {

using namespace std::string_literals;

TEST(LanguageDictionaryTest, FirstInsertWinsAndLookupsFindEveryKey) {
  LanguageDictionary texts;
  // Enough keys to grow the index several times from empty, including keys that differ only
  // in their tail bytes, which the hash reads separately from the 8-byte words.
  for (int i = 0; i < 3000; ++i) {
    ASSERT_TRUE(texts.insert("key_" + std::to_string(i), "text " + std::to_string(i)));
  }
  for (const char* key : {"", "a", "ab", "abc", "abcd", "abcde", "abcdefg", "abcdefgh", "abcdefghi",
                          "abcdefghijklmno", "abcdefghijklmnop"}) {
    ASSERT_TRUE(texts.insert(key, key)) << key;
  }
  EXPECT_FALSE(texts.insert("key_7", "second"));
  EXPECT_FALSE(texts.insert("", "second"));

  ASSERT_EQ(texts.size(), 3011u);
  for (int i = 0; i < 3000; ++i) {
    ASSERT_EQ(texts.at("key_" + std::to_string(i)), "text " + std::to_string(i));
  }
  EXPECT_EQ(texts.at(""), "");
  EXPECT_EQ(texts.at("abcdefgh"), "abcdefgh");
  EXPECT_FALSE(texts.contains("abcdefghij"));
  EXPECT_FALSE(texts.contains("key_3000"));
  EXPECT_EQ(texts.find("missing"), texts.end());
  EXPECT_THROW(texts.at("missing"), std::out_of_range);
  // Entries come back in insertion order.
  EXPECT_EQ(texts.begin()->first, "key_0");
}

TEST(LanguageDictionaryTest, EqualityIgnoresOrderButNotTexts) {
  const LanguageDictionary ab{{"a", "1"}, {"b", "2"}};
  EXPECT_EQ(ab, (LanguageDictionary{{"b", "2"}, {"a", "1"}}));
  EXPECT_NE(ab, (LanguageDictionary{{"a", "1"}, {"b", "3"}}));
  EXPECT_NE(ab, (LanguageDictionary{{"a", "1"}}));
  EXPECT_NE(ab, (LanguageDictionary{{"a", "1"}, {"c", "2"}}));
  EXPECT_EQ(LanguageDictionary{}, LanguageDictionary{});
}

// Keys and texts are views: each way a dictionary is copied, moved or refilled must leave them
// pointing at bytes it owns. The sanitizer build reports any that outlive their storage.
TEST(LanguageDictionaryTest, ViewsOutliveTheirSourcesAndFollowMoves) {
  auto source = std::make_unique<LanguageDictionary>();
  {
    // Short and long texts: a short std::string keeps its bytes inline.
    std::string file = "a=1\nlong=" + std::string(200, 'x') + "\nesc=one\\ntwo";
    LanguageFileParser::Result parsed =
        LanguageFileParser::Parse(file, LanguageFileParser::LineEnds::kCrLfOrLf);
    file.assign(file.size(), '?');  // the caller's text is not what the entries point into
    *source = std::move(parsed.texts);
    EXPECT_TRUE(parsed.texts.empty());
  }
  const LanguageDictionary expected{
      {"a", "1"}, {"long", std::string(200, 'x')}, {"esc", "one\ntwo"}};
  EXPECT_EQ(*source, expected);

  LanguageDictionary copy(*source);
  LanguageDictionary assigned;
  assigned = *source;
  LanguageDictionary moved(std::move(*source));
  source.reset();
  EXPECT_EQ(copy, expected);
  EXPECT_EQ(assigned, expected);
  EXPECT_EQ(moved, expected);

  // Several short files kept one after the other in the same dictionary.
  LanguageDictionary refilled;
  std::vector<LanguageFileParser::Message> messages;
  for (int i = 0; i < 50; ++i) {
    LanguageFileParser::ParseInto("k" + std::to_string(i) + "=v",
                                  LanguageFileParser::LineEnds::kCrLfOrLf, refilled, messages);
  }
  ASSERT_EQ(refilled.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(refilled.at("k" + std::to_string(i)), "v");

  // A cleared dictionary is usable again, and a moved-from one too.
  refilled.clear();
  EXPECT_TRUE(refilled.empty());
  EXPECT_FALSE(refilled.contains("k0"));
  EXPECT_TRUE(refilled.insert("k0", "again"));
  EXPECT_EQ(refilled.at("k0"), "again");
  LanguageDictionary emptied = std::move(refilled);
  EXPECT_TRUE(refilled.insert("k1", "new"));  // NOLINT(bugprone-use-after-move): reset on move
  EXPECT_EQ(refilled, (LanguageDictionary{{"k1", "new"}}));
  EXPECT_EQ(emptied, (LanguageDictionary{{"k0", "again"}}));
}

}  // namespace
}  // namespace hv

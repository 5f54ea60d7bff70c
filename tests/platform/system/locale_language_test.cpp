/*
 * Checks how a language name or locale string is mapped to a language, and which environment
 * variable gets to supply it. The first test feeds texts straight to the parser. The second sets
 * three variables per case and reads the result through FromEnvironment, while a guard object puts
 * the original environment back at the end.
 */
#include "platform/system/locale_language.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

namespace hv {
namespace {

TEST(LocaleLanguageTest, NamesInAnyCaseAndLocaleForms) {
  struct Case {
    const char* text;
    std::optional<std::string> language;
  };
  // There are three outcomes. A known name or code gives its language, a well-formed locale
  // without a known language gives "Unknown", and text that is neither gives nullopt. So
  // "sw_KE.UTF-8" is "Unknown", yet the bare word "Swahili" is nullopt.
  const std::vector<Case> cases = {
      {"French", "French"},
      {"french", "French"},
      {"FRENCH", "French"},
      {"fr", "French"},
      {"FR", "French"},
      {"fr_FR", "French"},
      {"fr_FR.UTF-8", "French"},
      {"fr_CA.utf8@euro", "French"},
      {"fr-BE", "French"},
      {"fr.UTF-8", "French"},
      {"en_GB.UTF-8", "English"},
      {"german", "German"},
      {"de_AT", "German"},
      {"unknown", "Unknown"},
      {"C", "Unknown"},
      {"C.UTF-8", "Unknown"},
      {"POSIX", "Unknown"},
      {"sw_KE.UTF-8", "Unknown"},  // a locale, of a language outside the table
      {"fil_PH", "Unknown"},
      {"Frnech", std::nullopt},
      {"Swahili", std::nullopt},
      {"", std::nullopt},
      {"f", std::nullopt},
      {"fr FR", std::nullopt},
      {"_FR", std::nullopt},
      {"fr\xC3\xA9", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LocaleLanguage::FromText(c.text), c.language);
  }
}

// Sets the three variables for the scope of a case and restores the test's environment after.
class LocaleVariables {
 public:
  LocaleVariables() {
    for (int i = 0; i < 3; ++i) {
      const char* value = getenv(kNames[i]);
      // Copied, since the changes made later may invalidate the pointer. nullopt records that the
      // variable was unset, which is different from being empty.
      saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
    }
  }
  ~LocaleVariables() {
    for (int i = 0; i < 3; ++i) Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  // Null removes the variable, which lets a case tell "unset" from "empty".
  static void Set(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};

 private:
  std::optional<std::string> saved_[3];
};

TEST(LocaleLanguageTest, EnvironmentInTheOrderDesktopProgramsReadIt) {
  struct Case {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    const char* language;
  };
  // The first variable that isn't empty decides alone, in the order LC_ALL, LC_MESSAGES, LANG. "C"
  // and the unreadable text in LC_ALL therefore give "Unknown" even though LANG says French.
  const std::vector<Case> cases = {
      {"fr_FR.UTF-8", "en_GB", "de_DE", "French"}, {nullptr, "fr_FR", "de_DE", "French"},
      {"", "", "fr_FR.UTF-8", "French"},  // empty counts as not set
      {nullptr, nullptr, "de_DE", "German"},       {nullptr, nullptr, nullptr, "Unknown"},
      {"C", nullptr, "fr_FR", "Unknown"},          {"not a locale!", nullptr, "fr_FR", "Unknown"},
  };
  // Lives outside the loop so that it saves the real environment, not the values of a previous
  // case.
  LocaleVariables restore;
  for (const Case& c : cases) {
    // Null is shown as "-", because a std::string can't be built from a null pointer.
    SCOPED_TRACE(std::string(c.lc_all ? c.lc_all : "-") + " " +
                 (c.lc_messages ? c.lc_messages : "-") + " " + (c.lang ? c.lang : "-"));
    // All three are set on every pass, including those that are null, so nothing carries over
    // between cases.
    LocaleVariables::Set("LC_ALL", c.lc_all);
    LocaleVariables::Set("LC_MESSAGES", c.lc_messages);
    LocaleVariables::Set("LANG", c.lang);
    EXPECT_EQ(LocaleLanguage::FromEnvironment(), c.language);
  }
}

}  // namespace
}  // namespace hv

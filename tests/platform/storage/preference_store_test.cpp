#include "platform/storage/preference_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/backends/headless/headless_preference_store.h"
#include "platform/backends/posix/posix_preference_store.h"
#include "platform/system/capturing_log_sink.h"
#include "platform/system/scoped_log_sink.h"
#include "support/temp_folder.h"

namespace hv {
namespace {

using test::TempFolder;

// The typed rules every store shares, checked on the interface.
void CheckTypedKeys(PreferenceStore& store) {
  // The store must arrive empty. It is left with QualityMode as the float 0.5 and FontPercentage
  // as 1.25, and with Language deleted, which the desktop test relies on after reopening.
  EXPECT_FALSE(store.HasKey("Language"));
  EXPECT_EQ(store.GetString("Language"), "");
  EXPECT_EQ(store.GetString("Language", "english"), "english");
  EXPECT_EQ(store.GetInt("french", -1), -1);

  store.SetString("Language", "french");
  store.SetInt("QualityMode", 1);
  store.SetFloat("FontPercentage", 1.25f);
  EXPECT_TRUE(store.HasKey("Language"));
  EXPECT_EQ(store.GetString("Language"), "french");
  EXPECT_EQ(store.GetInt("QualityMode"), 1);
  EXPECT_EQ(store.GetFloat("FontPercentage"), 1.25f);

  // A key read as another type gives the default, as it would on the phone.
  EXPECT_EQ(store.GetFloat("QualityMode", -2.f), -2.f);
  EXPECT_EQ(store.GetInt("FontPercentage", 7), 7);
  EXPECT_EQ(store.GetString("QualityMode", "none"), "none");
  // With no default given, a mismatched integer read yields 0.
  EXPECT_EQ(store.GetInt("Language"), 0);

  // Setting another type replaces the value and its type.
  store.SetFloat("QualityMode", 0.5f);
  EXPECT_EQ(store.GetInt("QualityMode", 9), 9);
  EXPECT_EQ(store.GetFloat("QualityMode"), 0.5f);

  store.DeleteKey("Language");
  EXPECT_FALSE(store.HasKey("Language"));
  // Deleting an unknown key is harmless.
  store.DeleteKey("never set");
}

TEST(PreferenceStoreTest, HeadlessStoreKeepsTypesAndCountsEverySave) {
  HeadlessPreferenceStore store;
  CheckTypedKeys(store);
  // Four sets and two deletions make six. The deletion of a key that was never set counts as well.
  EXPECT_EQ(store.SaveCount(), 6);
}

class PosixPreferenceStoreTest : public ::testing::Test {
 protected:
  // The "prefs" folder isn't created by the fixture, so a test that writes the file by hand has to
  // make it first.
  std::filesystem::path File() const { return temp_ / "prefs" / "preferences.json"; }
  TempFolder temp_;
  CapturingLogSink log_;
  // Declared after log_, so it is destroyed before the sink it points to.
  ScopedLogSink scoped_{&log_};
};

TEST_F(PosixPreferenceStoreTest, KeepsTypesAndSavesEveryChangeForTheNextRun) {
  {
    PosixPreferenceStore store(File());
    CheckTypedKeys(store);
    store.SetInt("english", -3);
    store.SetInt("big", std::numeric_limits<int>::max());
    store.SetFloat("third", 1.f / 3.f);
    store.SetFloat("whole", 2.f);
    store.SetString("text", "é \"quoted\"\n");
  }
  PosixPreferenceStore reopened(File());
  EXPECT_FALSE(reopened.HasKey("Language"));
  EXPECT_EQ(reopened.GetFloat("QualityMode"), 0.5f);
  EXPECT_EQ(reopened.GetFloat("FontPercentage"), 1.25f);
  EXPECT_EQ(reopened.GetInt("english"), -3);
  EXPECT_EQ(reopened.GetInt("big"), std::numeric_limits<int>::max());
  EXPECT_EQ(reopened.GetFloat("third"), 1.f / 3.f);
  // A whole float stays a float rather than coming back as an integer.
  EXPECT_EQ(reopened.GetFloat("whole"), 2.f);
  EXPECT_EQ(reopened.GetInt("whole", -1), -1);
  EXPECT_EQ(reopened.GetString("text"), "é \"quoted\"\n");
  EXPECT_TRUE(log_.Entries().empty()) << ::testing::PrintToString(log_.Lines());
}

// Nothing is saved at shutdown, so each change must be on disk as soon as it is made.
TEST_F(PosixPreferenceStoreTest, EveryChangeIsOnDiskBeforeTheNextOne) {
  PosixPreferenceStore store(File());
  store.SetString("Language", "french");
  EXPECT_EQ(PosixPreferenceStore(File()).GetString("Language"), "french");
  store.SetInt("QualityMode", 0);
  EXPECT_EQ(PosixPreferenceStore(File()).GetInt("QualityMode", -1), 0);
  store.SetFloat("FontPercentage", 0.75f);
  EXPECT_EQ(PosixPreferenceStore(File()).GetFloat("FontPercentage"), 0.75f);
  store.SetString("Language", "english");
  EXPECT_EQ(PosixPreferenceStore(File()).GetString("Language"), "english");
  store.DeleteKey("QualityMode");
  PosixPreferenceStore reopened(File());
  EXPECT_FALSE(reopened.HasKey("QualityMode"));
  EXPECT_EQ(reopened.GetString("Language"), "english");
  EXPECT_TRUE(log_.Entries().empty()) << ::testing::PrintToString(log_.Lines());
}

TEST_F(PosixPreferenceStoreTest, AMissingFileIsAnEmptyStoreWithoutWarning) {
  PosixPreferenceStore store(File());
  EXPECT_FALSE(store.HasKey("Language"));
  EXPECT_TRUE(log_.Entries().empty());
  EXPECT_FALSE(std::filesystem::exists(File())) << "reading alone writes nothing";
}

TEST_F(PosixPreferenceStoreTest, ACorruptFileIsWarnedAboutKeptAsideAndReplacedOnTheNextSet) {
  struct Case {
    std::string text;
    const char* why;
  };
  const Case cases[] = {{"{\"Language\": \"fren", "(not valid JSON)"},
                        {"[1, 2]", "(not a JSON object)"},
                        {"", "(not valid JSON)"},
                        {"\xff\xfe", "(not valid JSON)"},
                        {"null", "(not a JSON object)"}};
  for (const auto& [text, why] : cases) {
    std::filesystem::create_directories(File().parent_path());
    TempFolder::Put(File(), text);
    log_.Clear();

    PosixPreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("Language")) << text;
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, std::string("is corrupt ") + why)) << text;
    auto aside = File();
    aside += ".corrupt";
    EXPECT_EQ(TempFolder::Read(aside), text);

    store.SetString("Language", "english");
    EXPECT_EQ(PosixPreferenceStore(File()).GetString("Language"), "english") << text;
  }
}

TEST_F(PosixPreferenceStoreTest, ValuesOfOtherTypesAreSkippedWithAWarning) {
  std::filesystem::create_directories(File().parent_path());
  TempFolder::Put(File(), R"({"Language":"french","flag":true,"list":[1],"obj":{},"none":null,
      "huge":12345678901234,"neg":-5,"tiny":-2147483648,"far":1e300,"FontSize":2})");

  PosixPreferenceStore store(File());
  EXPECT_EQ(store.GetString("Language"), "french");
  EXPECT_EQ(store.GetInt("neg"), -5);
  EXPECT_EQ(store.GetInt("tiny"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.GetInt("FontSize"), 2);
  for (const char* key : {"flag", "list", "obj", "none", "huge", "far"}) {
    EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, std::string("'") + key + "'")) << key;
  }
}

TEST_F(PosixPreferenceStoreTest, AFailedSaveIsLoggedAndTheValueStillServesThisRun) {
  // A regular file where the store's folder should be makes every save fail, even for root.
  TempFolder::Put(temp_ / "prefs", "in the way");
  PosixPreferenceStore store(File());

  store.SetString("Language", "french");
  EXPECT_EQ(store.GetString("Language"), "french");
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Preferences could not be saved"));
  EXPECT_EQ(TempFolder::Read(temp_ / "prefs"), "in the way");
}

TEST_F(PosixPreferenceStoreTest, NonFiniteFloatsLiveForTheRunButAreNotSaved) {
  {
    PosixPreferenceStore store(File());
    store.SetFloat("inf", std::numeric_limits<float>::infinity());
    store.SetFloat("ok", 0.25f);
    EXPECT_TRUE(std::isinf(store.GetFloat("inf")));
  }
  PosixPreferenceStore reopened(File());
  EXPECT_FALSE(reopened.HasKey("inf"));
  EXPECT_EQ(reopened.GetFloat("ok"), 0.25f);
  EXPECT_TRUE(log_.Entries().empty());
}

}  // namespace
}  // namespace hv

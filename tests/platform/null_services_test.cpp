// Every platform service answers before the composition root installs one and after it is
// removed again, so the logic never meets a missing service.

#include <gtest/gtest.h>

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/backends/headless/headless_data_folder.h"
#include "platform/backends/headless/headless_preference_store.h"
#include "platform/input/pointer.h"
#include "platform/input/sensors.h"
#include "platform/net/http_client.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/resource_store.h"
#include "platform/system/scoped_service.h"
#include "platform/system/system_info.h"

namespace hv {
namespace {

// Install(nullptr) is the state of a run that installed nothing.
struct NothingInstalled {
  // Each holder keeps its service uninstalled for as long as the struct lives, so a test declares
  // one before it asks for any Current().
  ScopedService<DataFolder> data{nullptr};
  ScopedService<PreferenceStore> preferences{nullptr};
  ScopedService<ResourceStore> resources{nullptr};
  ScopedService<HttpClient> http{nullptr};
  ScopedService<AudioOutput> audio{nullptr};
  ScopedService<Pointer> pointer{nullptr};
  ScopedService<Sensors> sensors{nullptr};
  ScopedService<SystemInfo> system{nullptr};
};

TEST(NullServicesTest, StorageRefusesChangesWithAMessageAndHoldsNothing) {
  NothingInstalled none;
  DataFolder& folder = *DataFolder::Current();
  const std::string save = folder.Path() + "/save.txt";
  const Status written = folder.WriteText(save, "{}");
  EXPECT_FALSE(written.ok());
  EXPECT_NE(written.error().find("no data folder is installed"), std::string::npos);
  std::string error;
  EXPECT_FALSE(folder.ReadText(save, &error));
  EXPECT_NE(error.find("no data folder is installed"), std::string::npos);
  EXPECT_FALSE(folder.FileExists(save));
  EXPECT_FALSE(folder.DeleteFile(save).ok());
  EXPECT_FALSE(folder.CreateDirectory(folder.Path() + "/pictures").ok());

  PreferenceStore& preferences = *PreferenceStore::Current();
  preferences.SetString("Language", "english");
  preferences.SetInt("QualityMode", 1);
  EXPECT_FALSE(preferences.HasKey("Language")) << "nothing is kept from one run to the next";
  EXPECT_EQ(preferences.GetString("Language", "french"), "french");
  EXPECT_EQ(preferences.GetInt("QualityMode", 0), 0);

  EXPECT_FALSE(ResourceStore::Current()->Load("Languages/french"));
}

TEST(NullServicesTest, NetworkAudioInputAndSystemAnswerAsADeviceWithoutThem) {
  NothingInstalled none;
  // The address plays no part in the outcome: the request has already failed when Get() returns,
  // and no poll is needed.
  auto request = HttpClient::Current()->Get("http://127.0.0.1:1/Languages/getAllEnabled/");
  ASSERT_TRUE(request);
  EXPECT_TRUE(request->IsDone()) << "nothing can answer, so nothing is awaited";
  EXPECT_FALSE(request->Succeeded());
  EXPECT_EQ(request->Error(), "no HTTP client is installed");

  AudioOutput& audio = *AudioOutput::Current();
  const AudioClip clip("bell", 2);
  const AudioOutput::VoiceId voice = audio.StartVoice(clip, 1);
  // The value for no voice may be passed back in, as the next check does, and reads as a voice
  // that is not playing.
  EXPECT_EQ(voice, AudioOutput::kNoVoice);
  EXPECT_FALSE(audio.VoicePlaying(voice));

  const Pointer& pointer = *Pointer::Current();
  EXPECT_FALSE(pointer.held() || pointer.pressed_this_frame() || pointer.released_this_frame());

  Sensors& sensors = *Sensors::Current();
  // Switched on first, so the checks below show that the request is ignored and not merely that
  // the default is off.
  sensors.SetGyroscopeEnabled(true);
  EXPECT_FALSE(sensors.gyroscope_exists());
  EXPECT_FALSE(sensors.gyroscope_enabled());
  EXPECT_EQ(sensors.attitude(), Quaternion::Identity());
  // Nothing can be read back here; the call only has to return.
  sensors.Vibrate();

  const SystemInfo& system = *SystemInfo::Current();
  EXPECT_EQ(system.SystemLanguage(), "Unknown");
  // The version is a build-time macro, so it is known even with no system service installed.
  EXPECT_EQ(system.AppVersion(), HV_APP_VERSION);
  EXPECT_FALSE(system.IsDevelopmentBuild());
}

TEST(NullServicesTest, RemovingAnInstalledServiceBringsTheNullOneBack) {
  NothingInstalled none;
  // The addresses are kept to show at the end that the same null objects return, not just similar
  // ones.
  DataFolder* null_folder = DataFolder::Current();
  PreferenceStore* null_preferences = PreferenceStore::Current();
  {
    // The services are declared before their holders. Destruction runs in reverse, so each holder
    // uninstalls its service while that service still exists.
    HeadlessDataFolder folder;
    HeadlessPreferenceStore preferences;
    ScopedService<DataFolder> data(&folder);
    ScopedService<PreferenceStore> kept(&preferences);
    EXPECT_EQ(DataFolder::Current(), &folder);
    EXPECT_TRUE(DataFolder::Current()->WriteText(folder.Path() + "/save.txt", "{}").ok());
    PreferenceStore::Current()->SetString("Language", "english");
    EXPECT_EQ(preferences.GetString("Language"), "english");
  }
  EXPECT_EQ(DataFolder::Current(), null_folder);
  EXPECT_EQ(PreferenceStore::Current(), null_preferences);
  // The language was written to the store that has just gone, and none of it reached the null
  // store.
  EXPECT_FALSE(PreferenceStore::Current()->HasKey("Language"));
}

}  // namespace
}  // namespace hv

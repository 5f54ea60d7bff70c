#include "localisation/language_downloader.h"

#include <string_view>
#include <vector>

#include "localisation/language_manager.h"
#include "localisation/language_version_list.h"
#include "platform/core/scene_object.h"
#include "platform/storage/preference_store.h"
#include "platform/system/log.h"

namespace hv {

void LanguageDownloader::OnFirstFrame() {
  if (!_languageManager) {
    Log::Error("LanguageDownloader: no language manager, the language check is skipped");
    return;
  }
  if (SceneObject* panel = _LoadingPanel.get()) panel->SetActive(true);
  // A failed version request goes straight to loading, so an offline start still shows the
  // language files already on the device.
  StartTask(_languageManager->DownloadLanguagesVersionTask(
      [this](const std::string& json) { SuccesDownloadVersionCallback(json); },
      [this] { LoadLanguage(); }));
}

void LanguageDownloader::SuccesDownloadVersionCallback(const std::string& json) {
  _langAndVersion.clear();
  _downloadedLanguagesCount = 0;

  // Server names become file paths and preference keys: only the visit's own languages get
  // through.
  std::vector<std::string_view> known;
  for (LanguageManager::Languages language : _languageManager->FileLanguages()) {
    known.push_back(_languageManager->NameOf(language));
  }
  const LanguageVersionList list = LanguageVersionList::Parse(json, known);
  for (const std::string& warning : list.warnings()) Log::Warning(warning);

  const PreferenceStore* preferences = PreferenceStore::Current();
  std::vector<LanguageManager::Languages> wanted;
  for (const LanguageVersionList::Entry& entry : list.entries()) {
    const int stored = preferences ? preferences->GetInt(entry.name, -1) : -1;
    if (entry.version <= stored && _languageManager->LanguageFileExist(entry.name)) continue;
    _langAndVersion[entry.name] = entry.version;
    wanted.push_back(*_languageManager->LanguageNamed(entry.name));
  }
  if (_langAndVersion.empty()) {
    LoadLanguage();
    return;
  }
  // Every download is counted before any starts: one that fails at once must not end the check
  // while others are still to come.
  for (LanguageManager::Languages language : wanted) {
    StartTask(_languageManager->DownloadLanguageTask(
        language, [this](const std::string& name) { SuccessDownloadLanguageCallback(name); },
        [this] { ErrorDownloadLanguageCallback(); }));
  }
}

void LanguageDownloader::SuccessDownloadLanguageCallback(const std::string& language) {
  if (PreferenceStore* preferences = PreferenceStore::Current()) {
    const auto it = _langAndVersion.find(language);
    // The version is stored only after a successful download, so a failed one is tried again at
    // the next start.
    if (it != _langAndVersion.end()) preferences->SetInt(language, it->second);
  }
  CountFinishedDownload();
}

// A failure counts as finished too, otherwise the loading panel would wait for it forever.
void LanguageDownloader::ErrorDownloadLanguageCallback() { CountFinishedDownload(); }

void LanguageDownloader::CountFinishedDownload() {
  ++_downloadedLanguagesCount;
  if (_downloadedLanguagesCount >= static_cast<std::int32_t>(_langAndVersion.size())) {
    LoadLanguage();
  }
}

void LanguageDownloader::LoadLanguage() {
  if (check_done_) return;
  // Set before loading, so a further call returns at once instead of loading the language again.
  check_done_ = true;
  _languageManager->LoadSystemOrPreferedLanguage();
  if (SceneObject* panel = _LoadingPanel.get()) panel->SetActive(false);
}

}  // namespace hv

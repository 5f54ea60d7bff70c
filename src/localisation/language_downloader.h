#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class LanguageManager;
class SceneObject;

// At start, asks the content server for its language versions, downloads every language file
// newer than the stored one (or missing), then reloads the language, all behind a loading panel.
class LanguageDownloader : public Component {
  HV_KIND(LanguageDownloader)

 public:
  LanguageManager* _languageManager = nullptr;
  Ref<SceneObject> _LoadingPanel;

  // The languages whose download was started, with the server's version.
  const std::map<std::string, std::int32_t>& lang_and_version() const { return _langAndVersion; }
  bool check_done() const { return check_done_; }

 protected:
  void OnFirstFrame() override;

 private:
  void SuccesDownloadVersionCallback(const std::string& json);
  void SuccessDownloadLanguageCallback(const std::string& language);
  void ErrorDownloadLanguageCallback();
  void CountFinishedDownload();
  void LoadLanguage();

  std::map<std::string, std::int32_t> _langAndVersion;
  std::int32_t _downloadedLanguagesCount = 0;
  bool check_done_ = false;
};

}  // namespace hv

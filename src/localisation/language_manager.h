#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/language_file_parser.h"
#include "platform/core/asset.h"
#include "platform/core/static_event.h"
#include "platform/core/task.h"

namespace hv {

// The texts of the current language, looked up by key. A language is read from the file the
// downloader stored in the persistent data folder or, without one, from the built-in resource.
class LanguageManager : public Asset {
  HV_KIND(LanguageManager)

 public:
  enum class Languages : std::int32_t { french = 0, english = 1, none = 2 };
  enum class FileLocation : std::int32_t { LocalResources = 0, DistantResources = 1 };

  using Dictionary = LanguageFileParser::Dictionary;
  using LanguageUpdate = std::function<void(Languages)>;
  using TextCallback = std::function<void(const std::string&)>;
  using ErrorCallback = std::function<void()>;

  // The member's name: file name, server name and preference value ("french").
  static std::string_view LanguageName(Languages language);
  // The member named exactly `name` (case-sensitive), if any.
  static std::optional<Languages> LanguageFromName(std::string_view name);
  static std::string_view FileLocationName(FileLocation location);
  // The languages that have files of their own, in enumeration order.
  static constexpr Languages kFileLanguages[] = {Languages::french, Languages::english};
  // A visit may declare languages beyond french and english; they take the values from this
  // one on, in the order of _extraLanguages, so that stored values of the two stay as they are.
  static constexpr std::int32_t kFirstExtraValue = 3;

  // Raised after each successful load with the loaded language.
  static inline StaticEvent<Languages> OnLanguageUpdate{"LanguageManager.OnLanguageUpdate"};

  Languages _language = Languages::french;
  FileLocation _fileLocation = FileLocation::LocalResources;
  std::string _localDirectory;
  std::string _serverUrl;
  const std::string _languageFileUrl = "Sentences/get/";
  const std::string _languagesVersionUrl = "Languages/getAllEnabled/";
  // Never null. Each load or clear puts a new map in place and never changes one handed out.
  std::shared_ptr<const Dictionary> _texts = std::make_shared<const Dictionary>();
  bool _isLoaded = false;
  const std::string _keySeparator = "=";
  // The names of the visit's further languages (lower case, like "german"), in value order.
  std::vector<std::string> _extraLanguages;

  // The name of `language` among this visit's languages (empty for a value it does not have).
  std::string_view NameOf(Languages language) const;
  // The language of this visit named exactly `name` (none is no language of a visit).
  std::optional<Languages> LanguageNamed(std::string_view name) const;
  // french, english, then the further languages: every language that has a file.
  std::vector<Languages> FileLanguages() const;

  // Makes `language` current from its downloaded file or its built-in resource.
  void LoadLanguage(Languages language);
  // The stored "Language" preference, or without one (or when it names no language of the
  // app) the system language.
  void LoadSystemOrPreferedLanguage();
  void LoadCurrentLanguage() { LoadLanguage(_language); }

  // Nothing for a missing key, or before any load. A key the file lacks but the app has a text
  // of its own for (BuiltInTexts) gives that text.
  std::optional<std::string> GetText(const std::string& key) const;
  void ClearLanguages();
  // The map of the loaded language, shared and not copied. Its keys and texts are views into
  // it, so a later load leaves this one whole for as long as the caller holds it, rather than
  // freeing the texts under the caller; the next call gives the new language.
  std::shared_ptr<const Dictionary> GetDictionary() const { return _texts; }
  // Whether a downloaded file for `language` (a file name) is in the persistent data folder.
  bool LanguageFileExist(const std::string& language) const;

  // Frame tasks, returned unstarted: the caller starts them on its own component.
  Task DownloadLanguagesVersionTask(TextCallback successCallback, ErrorCallback errorCallback);
  Task DownloadLanguageTask(Languages language, TextCallback successCallback,
                            ErrorCallback errorCallback);

  // Persistent data folder path + "/" + _localDirectory (+ file name); empty without a folder.
  std::string DownloadedDirectory() const;
  std::string DownloadedFilePath(std::string_view fileName) const;

 protected:
  void OnAssetActivate() override;

 private:
  void ReportMissingFile(std::string_view name) const;
  void LoadSystemLanguage();
};

}  // namespace hv

#include "localisation/language_manager.h"

#include <string>
#include <vector>

#include "localisation/built_in_texts.h"
#include "localisation/utf8_text.h"
#include "platform/net/http_client.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/resource_store.h"
#include "platform/system/log.h"
#include "platform/system/system_info.h"

namespace hv {
namespace {

constexpr std::string_view kLanguageKey = "Language";

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

void LogMessages(const std::vector<LanguageFileParser::Message>& messages) {
  for (const auto& message : messages) {
    switch (message.level) {
      case LanguageFileParser::Message::Level::kInformation:
        Log::Info(message.text);
        break;
      case LanguageFileParser::Message::Level::kWarning:
        Log::Warning(message.text);
        break;
      case LanguageFileParser::Message::Level::kError:
        Log::Error(message.text);
        break;
    }
  }
}

// Waits frame by frame for the request and reports whether it brought an answer; a missing
// client counts as a failed request.
struct Download {
  std::string url;
  std::shared_ptr<HttpRequest> request;
};

Download StartDownload(std::string url, const HttpHeaders& headers) {
  Log::Info(url);
  Download download{std::move(url), nullptr};
  if (HttpClient* client = HttpClient::Current())
    download.request = client->Get(download.url, headers);
  return download;
}

std::string DownloadError(const Download& download) {
  return "Could not download " + download.url + " : " +
         (download.request ? download.request->Error() : std::string("no HTTP client"));
}

// Empty for a file worth storing: UTF-8 text with at least one entry, read the way the stored
// file will be read.
std::string WhyNotALanguageFile(std::string_view body) {
  if (const std::size_t bad = Utf8Text::FirstInvalid(body); bad != Utf8Text::npos) {
    // Counted as the stored file's lines are cut: CR LF, LF or a lone CR.
    std::size_t line = 1;
    for (std::size_t i = 0; i < bad; ++i) {
      if (body[i] == '\n' || (body[i] == '\r' && body[i + 1] != '\n')) ++line;
    }
    return "line " + std::to_string(line) + " is not UTF-8";
  }
  const LanguageFileParser::Result parsed =
      LanguageFileParser::Parse(body, LanguageFileParser::LineEnds::kCrLfLfOrCr);
  if (parsed.texts.empty()) return "it has no entry";
  return {};
}

}  // namespace

std::string_view LanguageManager::LanguageName(Languages language) {
  switch (language) {
    case Languages::french:
      return "french";
    case Languages::english:
      return "english";
    case Languages::none:
      return "none";
  }
  return {};
}

std::optional<LanguageManager::Languages> LanguageManager::LanguageFromName(std::string_view name) {
  for (Languages language : {Languages::french, Languages::english, Languages::none}) {
    if (LanguageName(language) == name) return language;
  }
  return std::nullopt;
}

std::string_view LanguageManager::NameOf(Languages language) const {
  const auto value = static_cast<std::int32_t>(language);
  if (value < kFirstExtraValue) return LanguageName(language);
  const auto extra = static_cast<std::size_t>(value - kFirstExtraValue);
  return extra < _extraLanguages.size() ? std::string_view(_extraLanguages[extra])
                                        : std::string_view();
}

std::optional<LanguageManager::Languages> LanguageManager::LanguageNamed(
    std::string_view name) const {
  for (Languages language : FileLanguages()) {
    if (NameOf(language) == name) return language;
  }
  return std::nullopt;
}

std::vector<LanguageManager::Languages> LanguageManager::FileLanguages() const {
  std::vector<Languages> languages(std::begin(kFileLanguages), std::end(kFileLanguages));
  for (std::size_t i = 0; i < _extraLanguages.size(); ++i) {
    languages.push_back(static_cast<Languages>(kFirstExtraValue + static_cast<std::int32_t>(i)));
  }
  return languages;
}

std::string_view LanguageManager::FileLocationName(FileLocation location) {
  return location == FileLocation::DistantResources ? "DistantResources" : "LocalResources";
}

void LanguageManager::OnAssetActivate() { LoadSystemOrPreferedLanguage(); }

std::string LanguageManager::DownloadedDirectory() const {
  const DataFolder* folder = DataFolder::Current();
  if (!folder) return {};
  return folder->Path() + "/" + _localDirectory;
}

std::string LanguageManager::DownloadedFilePath(std::string_view fileName) const {
  const DataFolder* folder = DataFolder::Current();
  if (!folder) return {};
  return DownloadedDirectory() + std::string(fileName);
}

bool LanguageManager::LanguageFileExist(const std::string& language) const {
  const DataFolder* folder = DataFolder::Current();
  return folder && folder->FileExists(DownloadedFilePath(language));
}

void LanguageManager::ReportMissingFile(std::string_view name) const {
  Log::Error("No language file for " + Upper(name) + " in " +
             std::string(FileLocationName(_fileLocation)));
}

void LanguageManager::LoadLanguage(Languages language) {
  const std::string_view name = NameOf(language);
  if (name.empty()) {
    // An index from a control that names no language: nothing to read, keep what is shown.
    ReportMissingFile(std::to_string(static_cast<std::int32_t>(language)));
    return;
  }

  std::optional<std::string> text;
  FileLocation source = FileLocation::DistantResources;
  if (LanguageFileExist(std::string(name))) {
    std::string error;
    text = DataFolder::Current()->ReadText(DownloadedFilePath(name), &error);
    if (!text) Log::Warning("Could not read the downloaded language file: " + error);
  }
  if (!text) {
    if (_localDirectory.empty()) {
      _texts = std::make_shared<const Dictionary>();
      ReportMissingFile(name);
      return;
    }
    if (const ResourceStore* resources = ResourceStore::Current()) {
      text = resources->Load(_localDirectory + std::string(name));
    }
    if (!text) {
      // Neither file exists: the texts already shown stay rather than turn blank.
      ReportMissingFile(name);
      return;
    }
    source = FileLocation::LocalResources;
  }
  _fileLocation = source;

  auto texts = std::make_shared<Dictionary>();
  std::vector<LanguageFileParser::Message> messages;
  LanguageFileParser::ParseInto(std::move(*text),
                                source == FileLocation::DistantResources
                                    ? LanguageFileParser::LineEnds::kCrLfLfOrCr
                                    : LanguageFileParser::LineEnds::kCrLfOrLf,
                                *texts, messages);
  _texts = std::move(texts);
  LogMessages(messages);

  _isLoaded = true;
  _language = language;
  if (OnLanguageUpdate.HasSubscribers()) OnLanguageUpdate.Raise(language);
  Log::Info("Language changed to: " + Upper(name));
}

void LanguageManager::LoadSystemOrPreferedLanguage() {
  const PreferenceStore* preferences = PreferenceStore::Current();
  const std::string key(kLanguageKey);
  if (!preferences || !preferences->HasKey(key)) {
    LoadSystemLanguage();
    return;
  }
  const std::string stored = preferences->GetString(key);
  const auto language = LanguageNamed(stored);
  if (language) {
    LoadLanguage(*language);
    return;
  }
  // A value no version of the app wrote, or one edited by hand: loading nothing would leave
  // every text blank on every launch, so the system's choice stands in and the value stays.
  Log::Warning("The stored language \"" + Utf8Text::Repaired(stored) +
               "\" is not a language of the app; the system language is used");
  LoadSystemLanguage();
}

void LanguageManager::LoadSystemLanguage() {
  // The system names its languages in English ("German"); a visit names its languages in
  // lower case ("german"). The first the visit has wins; with none of them, English.
  const SystemInfo* system = SystemInfo::Current();
  for (std::string wanted : system ? system->SystemLanguages() : std::vector<std::string>()) {
    for (char& c : wanted) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (const auto language = LanguageNamed(wanted)) {
      LoadLanguage(*language);
      return;
    }
  }
  LoadLanguage(Languages::english);
}

std::optional<std::string> LanguageManager::GetText(const std::string& key) const {
  if (!_isLoaded) {
    Log::Warning("Languages are not loaded, please load the language before trying to access it");
    return std::nullopt;
  }
  const auto it = _texts->find(key);
  if (it != _texts->end()) return std::string(it->second);
  // A language file older than a label of the app: the app's own text stands in.
  if (const auto built_in = BuiltInTexts::Of(key, _language)) return std::string(*built_in);
  return std::nullopt;
}

void LanguageManager::ClearLanguages() {
  _texts = std::make_shared<const Dictionary>();
  _isLoaded = false;
  Log::Info("Language cleared");
}

Task LanguageManager::DownloadLanguagesVersionTask(TextCallback successCallback,
                                                   ErrorCallback errorCallback) {
  Download download =
      StartDownload(_serverUrl + _languagesVersionUrl, {{"Accept", "application/json"}});
  while (download.request && !download.request->IsDone()) co_await NextFrame{};

  if (!download.request || !download.request->Succeeded()) {
    if (errorCallback) errorCallback();
    Log::Error(DownloadError(download));
    co_return;
  }
  Log::Info(download.request->Body());
  if (successCallback) successCallback(download.request->Body());
}

Task LanguageManager::DownloadLanguageTask(Languages language, TextCallback successCallback,
                                           ErrorCallback errorCallback) {
  const std::string name(NameOf(language));
  Download download = StartDownload(_serverUrl + _languageFileUrl + name, {});
  while (download.request && !download.request->IsDone()) co_await NextFrame{};

  if (!download.request || !download.request->Succeeded()) {
    if (errorCallback) errorCallback();
    Log::Error(DownloadError(download));
    co_return;
  }

  // A 200 answer is not always a language file (an empty body, an error page, bytes that are
  // not UTF-8): stored, it would blank every text, and with its version stored, for good. The
  // old file and version stay instead, and the next start tries again.
  if (const std::string refusal = WhyNotALanguageFile(download.request->Body()); !refusal.empty()) {
    if (errorCallback) errorCallback();
    Log::Error(download.url + " did not answer a language file: " + refusal +
               "; the stored file is kept");
    co_return;
  }

  DataFolder* folder = DataFolder::Current();
  Status written = Status::Failure("no persistent data folder");
  if (folder) {
    const std::string directory = DownloadedDirectory();
    if (!folder->DirectoryExists(directory)) {
      Log::Info("Creating languages folder");
      folder->CreateDirectory(directory);
    }
    // The write replaces the old file in one step, so a failed write keeps it.
    written = folder->WriteText(DownloadedFilePath(name), download.request->Body());
  }
  if (!written) {
    // Reported as a failure so that the stored version does not claim a file we do not have.
    if (errorCallback) errorCallback();
    Log::Error("Could not write the language file " + name + " : " + written.error());
    co_return;
  }
  if (successCallback) successCallback(name);
}

}  // namespace hv

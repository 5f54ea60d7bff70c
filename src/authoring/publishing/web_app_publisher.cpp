#include "authoring/publishing/web_app_publisher.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/bundle_loader.h"
#include "authoring/publishing/precompressed_copy.h"
#include "platform/audio/audio_clip_decoder.h"
#include "platform/audio/ogg_vorbis_decoder.h"
#include "platform/audio/wave_decoder.h"
#include "platform/storage/atomic_file.h"

namespace hv {
namespace {

// 64-bit FNV-1a: enough to tell one publish from another, not a protection.
std::uint64_t Digest(std::uint64_t hash, std::string_view bytes) {
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string Hex(std::uint64_t value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4)
    text[static_cast<std::size_t>(i)] = kDigits[value & 15];
  return text;
}

std::optional<std::string> ReadProgramFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

// Why a sound the native build reads cannot be played in a browser, or nothing: browsers get
// Ogg Vorbis and the WAV forms WaveDecoder reads, not libsndfile's other formats.
std::optional<std::string> BrowserSoundProblem(const std::string& bytes) {
  if (OggVorbisDecoder::IsOgg(bytes)) return std::nullopt;
  if (!WaveDecoder::IsWave(bytes)) {
    return "cannot be played in a browser, which reads Ogg Vorbis and WAV sound files only";
  }
  std::string error;
  if (WaveDecoder::Decode(bytes, AudioClipDecoder::kMaxSeconds, error)) return std::nullopt;
  return "cannot be played in a browser: it " + error;
}

BundleProblem MissingProgramFile(const std::filesystem::path& source) {
  return {source.string(), "", "cannot be read: build the browser program first"};
}

std::string Manifest() {
  nlohmann::json manifest = {
      {"name", "Heritage Visit"},
      {"short_name", "Visit"},
      {"start_url", "./"},
      {"scope", "./"},
      {"display", "fullscreen"},
      {"orientation", "portrait"},
      {"background_color", "#000000"},
      {"theme_color", "#5C291F"},
  };
  return manifest.dump(2) + "\n";
}

// A CSS colour: numbers only, so no bundle text reaches the page's script.
std::string CssColour(const Color& colour) {
  auto channel = [](float value) {
    return std::to_string(static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f));
  };
  std::ostringstream css;
  css << "rgba(" << channel(colour.r) << "," << channel(colour.g) << "," << channel(colour.b) << ","
      << std::clamp(colour.a, 0.0f, 1.0f) << ")";
  return css.str();
}

std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k)
      group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    for (std::size_t k = 0; k < 4; ++k)
      text += k <= n ? kDigits[(group >> (18 - 6 * k)) & 63] : '=';
  }
  return text;
}

// The type of a picture the page can show as it stands, or nothing.
std::optional<std::string_view> PictureType(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return "image/png";
  if (bytes.starts_with("\xff\xd8\xff")) return "image/jpeg";
  return std::nullopt;
}

}  // namespace

std::string WebAppPublisher::LoadingScreen(const VisitBundle& bundle, std::uint64_t start_bytes,
                                           std::string_view splash) {
  nlohmann::json screen = {{"bar", CssColour(bundle.colours.active_button)},
                           {"track", CssColour(bundle.colours.default_button)},
                           {"bytes", start_bytes}};
  // A small splash comes with the page: fetched on its own, it would wait a round trip and
  // share the network with the program.
  const std::optional<std::string_view> type = PictureType(splash);
  if (type && splash.size() <= kInlineSplash) {
    screen["picture"] = "data:" + std::string(*type) + ";base64," + Base64(splash);
  } else if (!bundle.splash.picture.empty()) {
    screen["picture"] = std::string(kBundleFolder) + UrlPath(bundle.splash.picture);
  }
  // Goes inside the page's script: the address is percent-encoded and the colours are numbers,
  // so no "<" or quote of the bundle's can end it.
  return screen.dump();
}

std::string WebAppPublisher::Page(std::string page, const VisitBundle& bundle,
                                  std::uint64_t start_bytes, std::string_view splash) {
  const std::size_t at = page.find(kLoadingScreenMarker);
  if (at != std::string::npos)
    page.replace(at, kLoadingScreenMarker.size(), LoadingScreen(bundle, start_bytes, splash));
  return page;
}

std::string WebAppPublisher::UrlPath(std::string_view path) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string url;
  url.reserve(path.size());
  for (unsigned char c : path) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                            c == '~' || c == '/';
    if (unreserved) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kDigits[c >> 4];
      url += kDigits[c & 15];
    }
  }
  return url;
}

std::vector<std::string> WebAppPublisher::BundleFileList(const VisitBundle& bundle) {
  std::vector<std::string> paths = {std::string(BundleLoader::kVisitFile)};
  std::set<std::string> seen(paths.begin(), paths.end());
  for (std::string_view language : bundle.languages.Names()) {
    std::string path = BundleChecker::LanguageFilePath(bundle, language);
    if (seen.insert(path).second) paths.push_back(std::move(path));
  }
  std::vector<BundleChecker::Use> files = BundleChecker::Pictures(bundle);
  for (BundleChecker::Use& sound : BundleChecker::Sounds(bundle)) files.push_back(std::move(sound));
  for (const BundleChecker::Use& file : files) {
    if (!file.value.empty() && seen.insert(file.value).second) paths.push_back(file.value);
  }
  // Fetched before the start, like the pictures: the first screen is measured with them.
  for (const std::string& font : bundle.theme.fonts) {
    if (!font.empty() && seen.insert(font).second) paths.push_back(font);
  }
  return paths;
}

std::string WebAppPublisher::ServiceWorker(const std::vector<std::string>& paths,
                                           std::string_view version) {
  nlohmann::json files = nlohmann::json::array({"./"});
  for (const std::string& path : paths) files.push_back(UrlPath(path));
  std::string script = "// Keeps the visit working offline; made by visit publish.\n";
  script += "const CACHE = \"visit-" + std::string(version) + "\";\n";
  script += "const FILES = " + files.dump() + ";\n";
  script += R"js(
// Each file on its own and a few at a time: a file missing from the server costs only itself
// (kept by the fetch handler once it is there), and thousands of requests issued together
// would be refused by the browser.
self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => {
    const waiting = FILES.slice();
    const next = () => {
      const file = waiting.shift();
      return file === undefined ? undefined : cache.add(file).catch(() => {}).then(next);
    };
    return Promise.all(Array.from({ length: 6 }, next));
  }).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith("visit-") && key !== CACHE)
      .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// The program and the bundle come from the cache. Everything else, the content server's
// language files above all, comes from the network while there is one, and from the last
// answer kept otherwise.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(event.request).then((kept) => {
    if (kept) return kept;
    return fetch(event.request).then((answer) => {
      if (answer.ok) cache.put(event.request, answer.clone());
      return answer;
    }).catch(() => cache.match(event.request, { ignoreSearch: true })
      .then((old) => old || Response.error()));
  })));
});
)js";
  return script;
}

BundleProblems WebAppPublisher::Check(const BundleFiles& files, const VisitBundle& bundle,
                                      const std::filesystem::path& program) {
  BundleProblems problems;
  for (std::string_view name : kProgramFiles) {
    const std::filesystem::path source = program / std::string(name);
    if (!std::ifstream(source, std::ios::binary)) problems.push_back(MissingProgramFile(source));
  }
  std::set<std::string> seen;
  for (const BundleChecker::Use& sound : BundleChecker::Sounds(bundle)) {
    if (!seen.insert(sound.value).second) continue;
    std::optional<std::string> bytes = files.Read(sound.value);
    if (!bytes) continue;  // reported with the other bundle files
    if (std::optional<std::string> why = BrowserSoundProblem(*bytes)) {
      problems.push_back({sound.value, "", *why});
    }
  }
  return problems;
}

BundleProblems WebAppPublisher::Publish(const BundleFiles& files, const VisitBundle& bundle,
                                        const std::filesystem::path& program,
                                        const std::filesystem::path& out) {
  // What Check looks at is looked at here on the bytes read for publishing, each read once.
  BundleProblems problems;
  std::vector<std::pair<std::string, std::string>> outputs;
  for (std::string_view name : kProgramFiles) {
    const std::filesystem::path source = program / std::string(name);
    std::optional<std::string> bytes = ReadProgramFile(source);
    if (!bytes) {
      problems.push_back(MissingProgramFile(source));
      continue;
    }
    outputs.emplace_back(std::string(name), std::move(*bytes));
  }
  const std::vector<std::string> bundle_files = BundleFileList(bundle);
  std::set<std::string> sounds;
  for (const BundleChecker::Use& sound : BundleChecker::Sounds(bundle)) sounds.insert(sound.value);
  std::vector<std::string> published;
  for (const std::string& path : bundle_files) {
    std::optional<std::string> bytes = files.Read(path);
    if (!bytes) {
      problems.push_back({path, "", "cannot be read from " + files.Description()});
      continue;
    }
    if (sounds.contains(path)) {
      if (std::optional<std::string> why = BrowserSoundProblem(*bytes)) {
        problems.push_back({path, "", *why});
        continue;
      }
    }
    published.push_back(std::string(kBundleFolder) + path);
    outputs.emplace_back(published.back(), std::move(*bytes));
  }
  if (!problems.empty()) return problems;

  // What the page loads before the visit starts, for its progress bar.
  std::uint64_t start_bytes = 0;
  for (const auto& [path, bytes] : outputs) {
    const bool sound =
        path.starts_with(kBundleFolder) && sounds.contains(path.substr(kBundleFolder.size()));
    if (path == "visit.wasm" || (path.starts_with(kBundleFolder) && !sound))
      start_bytes += bytes.size();
  }
  std::string_view splash;
  for (const auto& [path, bytes] : outputs)
    if (path == std::string(kBundleFolder) + bundle.splash.picture) splash = bytes;
  for (auto& [path, bytes] : outputs)
    if (path == "index.html") bytes = Page(std::move(bytes), bundle, start_bytes, splash);

  nlohmann::json start = nlohmann::json::array(), later = nlohmann::json::array();
  for (const std::string& path : bundle_files)
    (sounds.contains(path) ? later : start).push_back(UrlPath(path));
  // The start files again, end to end in the list's order: a hundred requests on a phone
  // network 150 ms away cost seconds of round trips, one costs one.
  std::string pack;
  nlohmann::json sizes = nlohmann::json::array();
  for (const auto& [path, bytes] : outputs) {
    if (!path.starts_with(kBundleFolder) || sounds.contains(path.substr(kBundleFolder.size())))
      continue;
    pack += bytes;
    sizes.push_back(bytes.size());
  }
  outputs.emplace_back(std::string(kStartPack), std::move(pack));
  outputs.emplace_back(
      std::string(kFileList),
      nlohmann::json{{"start", start},
                     {"later", later},
                     {"pack", {{"address", std::string(kStartPack)}, {"sizes", sizes}}}}
              .dump() +
          "\n");
  outputs.emplace_back(std::string(kManifest), Manifest());
  std::uint64_t hash = 14695981039346656037ull;
  for (const auto& [path, bytes] : outputs) hash = Digest(Digest(hash, path), bytes);

  std::vector<std::string> cached;
  for (const auto& [path, bytes] : outputs) cached.push_back(path);
  outputs.emplace_back(std::string(kServiceWorker), ServiceWorker(cached, Hex(hash)));

  for (const auto& [relative, bytes] : outputs) {
    const std::filesystem::path target = out / relative;
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    if (error) {
      problems.push_back({target.parent_path().string(), "", "cannot be made: " + error.message()});
      return problems;
    }
    if (Status written = AtomicFile::Write(target, bytes); !written) {
      problems.push_back({target.string(), "", "cannot be written: " + written.error()});
      return problems;
    }
    if (Status written = PrecompressedCopy::WriteBeside(target, bytes); !written) {
      problems.push_back(
          {target.string() + std::string(PrecompressedCopy::kSuffix), "", written.error()});
      return problems;
    }
  }
  return problems;
}

}  // namespace hv

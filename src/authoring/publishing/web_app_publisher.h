#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/bundle/bundle_files.h"
#include "authoring/bundle/bundle_problem.h"
#include "authoring/bundle/visit_bundle.h"

namespace hv {

// Writes the visit as a web app beside the content server's files: the page and the browser
// program from the browser build's output folder, the bundle's files under "bundle/" with
// their list, a web app manifest, and a service worker that keeps it all for offline use, each
// big file with its gzip copy beside it (PrecompressedCopy). The
// service worker's cache is named after a digest of everything published, so a publish that
// changes anything makes browsers fetch the new version, and one that changes nothing keeps
// their copy. A sound that the browser cannot play (a format only libsndfile reads natively)
// stops the publish with its path.
class WebAppPublisher {
 public:
  static constexpr std::string_view kBundleFolder = "bundle/";
  // {"start": [...], "later": [...]}: the bundle's paths that the page fetches before the
  // program starts, and its sounds, fetched while the visit is already on screen. Each is
  // written as its address under "bundle/" (UrlPath), so that a name with "#", "?" or "%"
  // is fetched as itself; the page decodes it back for its file system.
  // "pack": {"address": kStartPack, "sizes": [...]}: the start files end to end, each of its
  // size, in the order of "start", so that the page fetches them in one request; it falls
  // back to fetching them one by one.
  static constexpr std::string_view kFileList = "bundle/files.json";
  // Beside bundle/, not in it, where no bundle file can be named the same.
  static constexpr std::string_view kStartPack = "bundle.pack";
  static constexpr std::string_view kServiceWorker = "sw.js";
  static constexpr std::string_view kManifest = "manifest.webmanifest";
  // What the browser build leaves in its output folder.
  static constexpr std::string_view kProgramFiles[] = {"index.html", "visit.js", "visit.wasm",
                                                       "ammo.wasm.js", "ammo.wasm.wasm"};

  // What index.html holds in place of the loading screen's settings; Publish writes them in.
  static constexpr std::string_view kLoadingScreenMarker = "{/* loading screen */}";

  // The biggest splash picture written into the page itself.
  static constexpr std::size_t kInlineSplash = 32 * 1024;

  // The settings of the screen the page draws while the program loads, as a JSON object: the
  // splash picture ("picture": a data: address of `splash`, its bytes, when it is a PNG or
  // JPEG of kInlineSplash bytes at most, else its address; absent without one), the visit's
  // button colours for the progress bar ("bar" and its "track", CSS colours) and the bytes it
  // measures ("bytes": visit.wasm and the bundle's start files).
  static std::string LoadingScreen(const VisitBundle& bundle, std::uint64_t start_bytes,
                                   std::string_view splash);
  // `page` with its loading screen's settings written in.
  static std::string Page(std::string page, const VisitBundle& bundle, std::uint64_t start_bytes,
                          std::string_view splash);

  // The bundle files the app reads: visit.json, its language files, every picture and sound,
  // and the fonts of theme.fonts.
  static std::vector<std::string> BundleFileList(const VisitBundle& bundle);

  // What would stop a publish, found without writing anything: a program file missing from
  // `program`, a sound that browsers cannot play. Publish checks it too; a caller that writes
  // other files first asks beforehand.
  static BundleProblems Check(const BundleFiles& files, const VisitBundle& bundle,
                              const std::filesystem::path& program);

  // Reads everything first, so that a missing file leaves `out` as it was.
  static BundleProblems Publish(const BundleFiles& files, const VisitBundle& bundle,
                                const std::filesystem::path& program,
                                const std::filesystem::path& out);

  // `path` as a relative address: every byte but the unreserved ones (letters, digits,
  // "-._~") and the "/" between folders percent-encoded, so "a #1.png" is "a%20%231.png".
  // The page's requests and the service worker's list use the same form, so they match.
  static std::string UrlPath(std::string_view path);

  // The service worker for these published paths (encoded here) and this version.
  static std::string ServiceWorker(const std::vector<std::string>& paths, std::string_view version);
};

}  // namespace hv

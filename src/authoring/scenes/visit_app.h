#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "authoring/bundle/bundle_files.h"
#include "authoring/bundle/visit_assets.h"
#include "authoring/bundle/visit_bundle.h"

namespace hv {

class Engine;

// One run of a visit on an engine: its assets, its scenes registered, and "Main" loaded, the
// scene the app starts in; the engine's frames do the rest. It installs nothing: the caller
// installs the services first (data folder, preferences, system info, HTTP client, pointer,
// sensors, and the built-in resources, a VisitResourceStore over the same files), since the
// language is loaded as the assets are made. Sounds are read from `files` when first played, so
// the files outlive the app.
//
//   VisitResourceStore resources(files);
//   ScopedService<ResourceStore> scoped(&resources);   // and the other services
//   auto app = VisitApp::Start(bundle, files, engine);
//   engine.Step();                                     // the resident scenes come in
class VisitApp {
 public:
  static std::unique_ptr<VisitApp> Start(const VisitBundle& bundle, const BundleFiles& files,
                                         Engine& engine);

  VisitApp(const VisitApp&) = delete;
  VisitApp& operator=(const VisitApp&) = delete;

  const VisitAssets& assets() const { return *assets_; }
  // What could not be built (a game kind without a template...), also written to the log.
  const std::vector<std::string>& problems() const { return problems_; }

  // What the visitor is shown: the open interest point's number and content (null on the map),
  // whether the map is shown, the header's title and subtitle, the language, and each interest
  // point's flags and completion, and the shown screen's commentary (its clip, whether it
  // plays, how far and its length; null where the screen has none).
  nlohmann::json State() const;
  // State() on one line.
  std::string StateJson() const { return State().dump(); }
  static nlohmann::json CommentaryState();

 private:
  VisitApp() = default;

  std::unique_ptr<VisitAssets> assets_;
  std::vector<std::string> problems_;
};

}  // namespace hv

#include "publish_command.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/demo_bundle.h"
#include "authoring/publishing/bundle_publisher.h"
#include "authoring/publishing/web_app_publisher.h"
#include "exit_status.h"

namespace hv {

namespace {

// The one positional list stands for an optional folder before a required one, which the
// generated usage line cannot say.
class PublishUsage : public CLI::Formatter {
 public:
  // Both arguments are ignored: the text is fixed and has to be kept in step with the positional
  // option registered below.
  std::string make_usage(const CLI::App*, std::string) const override {
    return "Usage: visit publish [OPTIONS] [DIR] OUT\n";
  }
};

}  // namespace

void AddPublishCommand(CLI::App& visit, int& exit_status) {
  auto paths = std::make_shared<std::vector<std::string>>();
  auto web_app = std::make_shared<std::string>();
  if (const char* built = std::getenv("HV_WEB_APP")) *web_app = built;
  CLI::App* publish = visit.add_subcommand(
      "publish",
      "Write the content server's files for a bundle into OUT, as static files that a stock "
      "web server serves unchanged (see docs/server.md): the language version list at "
      "Languages/getAllEnabled/index.json and each language file at Sentences/get/NAME, and "
      "with --web-app the visit as a web app beside them; files of 1 KB or more that gzip shrinks "
      "get a NAME.gz copy beside them, for the server to send as they are. The bundle is checked "
      "first (for the web app, also that browsers can play its sounds) and nothing is written "
      "unless it is sound. Exit status 0 when published, 1 when the check or a write failed, 2 "
      "on wrong usage (an empty OUT included).");
  publish
      ->add_option("[DIR] OUT", *paths,
                   "The bundle folder (the built-in demo when left out), then the folder to "
                   "write into")
      ->expected(1, 2)
      ->required()
      ->type_name("");
  publish
      ->add_option("--web-app", *web_app,
                   "Also write the visit as a web app beside those files, from this folder of "
                   "the browser program (./run web builds it into build/web/apps/web; "
                   "$HV_WEB_APP when left out; no web app without either)")
      ->type_name("DIR");
  publish->formatter(std::make_shared<PublishUsage>());
  publish->callback([paths, web_app, &exit_status] {
    const std::string folder = paths->size() == 2 ? (*paths)[0] : std::string();
    const std::string out = paths->back();
    // An empty OUT would publish into whatever folder the shell is in.
    if (out.empty()) {
      std::cerr << "visit publish: OUT must not be empty\n";
      exit_status = kExitUsage;
      return;
    }
    std::unique_ptr<BundleFiles> files = OpenBundleFiles(folder);
    LoadedBundle loaded = BundleLoader::Load(*files);
    BundleProblems problems = BundleChecker::Check(*files, loaded);
    // Everything that could stop the web app is found before anything is written.
    if (problems.empty() && !web_app->empty()) {
      problems = WebAppPublisher::Check(*files, loaded.bundle, *web_app);
    }
    if (problems.empty()) problems = BundlePublisher::Publish(*files, loaded.bundle, out);
    if (problems.empty() && !web_app->empty()) {
      problems = WebAppPublisher::Publish(*files, loaded.bundle, *web_app, out);
    }
    for (const BundleProblem& problem : problems) std::cout << problem.ToString() << "\n";
    if (!problems.empty()) {
      std::cout << files->Description() << ": not published\n";
      exit_status = kExitFailed;
      return;
    }
    std::cout << out << "/" << BundlePublisher::kVersionListFile << "\n";
    for (const BundleLanguageVersion& entry : loaded.bundle.languages.versions) {
      std::cout << out << "/" << BundlePublisher::kLanguageFolder << entry.name << " (version "
                << entry.version << ")\n";
    }
    if (!web_app->empty()) {
      std::cout << out << "/index.html (the web app, for offline use through "
                << WebAppPublisher::kServiceWorker << ")\n";
    }
    exit_status = kExitOk;
  });
}

}  // namespace hv

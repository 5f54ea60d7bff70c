#include "authoring/publishing/bundle_publisher.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "authoring/bundle/bundle_checker.h"
#include "authoring/publishing/precompressed_copy.h"
#include "platform/storage/atomic_file.h"

namespace hv {

namespace {

void WriteFile(const std::filesystem::path& out, std::string_view relative, std::string_view bytes,
               BundleProblems& problems) {
  const std::filesystem::path target = out / std::filesystem::path(std::string(relative));
  std::error_code error;
  std::filesystem::create_directories(target.parent_path(), error);
  if (error) {
    problems.push_back({target.parent_path().string(), "", "cannot be made: " + error.message()});
    return;
  }
  if (Status written = AtomicFile::Write(target, bytes); !written) {
    problems.push_back({target.string(), "", "cannot be written: " + written.error()});
    return;
  }
  if (Status written = PrecompressedCopy::WriteBeside(target, bytes); !written) {
    problems.push_back(
        {target.string() + std::string(PrecompressedCopy::kSuffix), "", written.error()});
  }
}

}  // namespace

std::string BundlePublisher::VersionList(const VisitBundle& bundle) {
  nlohmann::json languages = nlohmann::json::array();
  for (const BundleLanguageVersion& entry : bundle.languages.versions) {
    languages.push_back({{"name", entry.name}, {"version", entry.version}});
  }
  return nlohmann::json{{"languages", languages}}.dump() + "\n";
}

BundleProblems BundlePublisher::Publish(const BundleFiles& files, const VisitBundle& bundle,
                                        const std::filesystem::path& out) {
  BundleProblems problems;
  // Read everything first, so that a missing file leaves the tree as it was.
  std::vector<std::pair<std::string, std::string>> outputs;
  for (const BundleLanguageVersion& entry : bundle.languages.versions) {
    const std::string source = BundleChecker::LanguageFilePath(bundle, entry.name);
    std::optional<std::string> text = files.Read(source);
    if (!text) {
      problems.push_back(
          {source, "", files.WhyUnreadable(source) + ": every language needs its file"});
      continue;
    }
    outputs.emplace_back(std::string(kLanguageFolder) + entry.name, std::move(*text));
  }
  if (!problems.empty()) return problems;
  // The language files go first: a server that already lists a new version must be able to
  // hand out its file.
  for (const auto& [relative, bytes] : outputs) WriteFile(out, relative, bytes, problems);
  if (problems.empty()) WriteFile(out, kVersionListFile, VersionList(bundle), problems);
  return problems;
}

}  // namespace hv

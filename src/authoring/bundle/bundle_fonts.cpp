#include "authoring/bundle/bundle_fonts.h"

#include <functional>
#include <set>
#include <string>

#include "authoring/bundle/bundle_loader.h"
#include "platform/render/font_stack.h"
#include "platform/system/log.h"

namespace hv {
namespace {

// Calls `use` with each listed font's path and bytes once, or `fail` with why there are none.
void ForEachFont(const BundleFiles& files, const VisitBundle& bundle,
                 const std::function<void(std::size_t, const std::string&, std::string)>& use,
                 const std::function<void(std::size_t, const std::string&, std::string)>& fail) {
  std::set<std::string> seen;
  for (std::size_t i = 0; i < bundle.theme.fonts.size(); ++i) {
    const std::string& path = bundle.theme.fonts[i];
    // An unsafe path was reported by the loader.
    if (!BundleFiles::IsSafePath(path) || !seen.insert(path).second) continue;
    std::optional<std::string> bytes = files.Read(path);
    if (!bytes) {
      fail(i, path,
           files.LeadsOutside(path) ? files.WhyUnreadable(path) : "is not a file of the bundle");
      continue;
    }
    use(i, path, std::move(*bytes));
  }
}

std::string MemberPath(std::size_t index) { return "theme.fonts[" + std::to_string(index) + "]"; }

}  // namespace

BundleProblems BundleFonts::Check(const BundleFiles& files, const VisitBundle& bundle) {
  BundleProblems problems;
  Load(files, bundle, &problems);
  return problems;
}

std::unique_ptr<FontStack> BundleFonts::Load(const BundleFiles& files, const VisitBundle& bundle,
                                             BundleProblems* skipped) {
  auto stack = std::make_unique<FontStack>();
  auto skip = [&](std::size_t i, const std::string& path, const std::string& why) {
    if (skipped) {
      skipped->push_back(
          {std::string(BundleLoader::kVisitFile), MemberPath(i), "\"" + path + "\" " + why});
      return;
    }
    Log::Warning(files.Description() + ": " + MemberPath(i) + ": \"" + path + "\" " + why +
                 "; its letters are drawn with the other fonts");
  };
  ForEachFont(
      files, bundle,
      [&](std::size_t i, const std::string& path, std::string bytes) {
        if (std::optional<std::string> problem = stack->Add(std::move(bytes))) {
          skip(i, path, *problem);
        }
      },
      skip);
  return stack;
}

}  // namespace hv

#include "authoring/bundle/picture_button_label_check.h"

#include <optional>
#include <string>
#include <string_view>

#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/bundle_checker.h"
#include "localisation/language_file_parser.h"

namespace hv {
namespace {

// Nothing a screen reader would read: no letters, only spaces.
bool Blank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

BundleProblems PictureButtonLabelCheck::Warnings(const BundleFiles& files,
                                                 const VisitBundle& bundle) {
  struct Icon {
    std::string_view key;
    const char* button;
  };
  const Icon icons[] = {
      {text_keys::kHeaderBack, "the header's back button shows only an arrow"},
      {text_keys::kHeaderList, "the header's list button shows only three lines"},
      {text_keys::kHeaderSettings, "the header's settings button shows only a cog"},
  };
  BundleProblems warnings;
  for (std::string_view language : bundle.languages.Names()) {
    const std::string path = BundleChecker::LanguageFilePath(bundle, language);
    if (!BundleFiles::IsSafePath(path)) return warnings;
    const std::optional<std::string> text = files.Read(path);
    if (!text) continue;  // reported by the language files' own check
    const LanguageFileParser::Result parsed =
        LanguageFileParser::Parse(*text, LanguageFileParser::LineEnds::kCrLfOrLf);
    auto empty = [&](std::string_view key) {
      const auto found = parsed.texts.find(key);
      return found != parsed.texts.end() && Blank(found->second);
    };
    for (const Icon& icon : icons) {
      if (!empty(icon.key)) continue;
      warnings.push_back({path, "",
                          "the text of the key \"" + std::string(icon.key) + "\" is empty: " +
                              icon.button + ", and a screen reader has no name to read for it"});
    }
    for (const BundleInterestPoint& point : bundle.interest_points) {
      if (point.name_key.empty() || !empty(point.name_key)) continue;
      const std::string number = std::to_string(point.number);
      warnings.push_back({path, "",
                          "the text of the key \"" + point.name_key + "\" is empty: the map's " +
                              "button of interest point " + number +
                              " shows only its number, and a screen reader reads \"" + number +
                              "\" with no name"});
    }
  }
  return warnings;
}

}  // namespace hv

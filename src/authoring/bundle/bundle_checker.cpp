#include "authoring/bundle/bundle_checker.h"

#include <array>
#include <map>
#include <set>
#include <span>
#include <string_view>

#include "app/app_scene_names.h"
#include "authoring/bundle/app_text_key_uses.h"
#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/bundle_fonts.h"
#include "authoring/bundle/font_coverage_check.h"
#include "authoring/bundle/game_kinds.h"
#include "authoring/bundle/picture_button_label_check.h"
#include "authoring/bundle/picture_decoder.h"
#include "authoring/bundle/theme_contrast_check.h"
#include "localisation/built_in_texts.h"
#include "localisation/language_file_parser.h"
#include "localisation/utf8_text.h"
#include "platform/audio/audio_clip_decoder.h"
#include "platform/render/font_stack.h"

namespace hv {

namespace {

const std::string kVisitFile(BundleLoader::kVisitFile);

std::string Point(std::size_t index) { return "interest_points[" + std::to_string(index) + "]"; }

void CheckNumbersAndScenes(const VisitBundle& bundle, BundleProblems& problems) {
  std::map<std::int32_t, std::size_t> numbers;
  std::map<std::string, std::size_t> scenes;
  for (std::size_t i = 0; i < bundle.interest_points.size(); ++i) {
    const BundleInterestPoint& point = bundle.interest_points[i];
    if (auto [it, added] = numbers.emplace(point.number, i); !added) {
      problems.push_back(
          {kVisitFile, Point(i) + ".number",
           std::to_string(point.number) + " is already the number of " + Point(it->second)});
    }
    if (!point.game || point.game->scene.empty()) continue;
    const std::string& scene = point.game->scene;
    // A game scene named as one of the app's own would replace it.
    for (std::string_view app_scene : AppSceneNames::kAll) {
      if (scene == app_scene) {
        problems.push_back({kVisitFile, Point(i) + ".game.scene",
                            "\"" + scene + "\" is the name of one of the app's own scenes"});
      }
    }
    if (auto [it, added] = scenes.emplace(scene, i); !added) {
      problems.push_back({kVisitFile, Point(i) + ".game.scene",
                          "\"" + scene + "\" is already the game scene of " + Point(it->second)});
    }
  }
}

// "line 3" or "lines 3, 7".
std::string LineList(const std::vector<int>& lines) {
  std::string where;
  for (int line : lines) where += (where.empty() ? "" : ", ") + std::to_string(line);
  return (lines.size() == 1 ? "line " : "lines ") + where;
}

// The lines that are not UTF-8, cut the way built-in files are.
std::vector<int> InvalidUtf8Lines(std::string_view text) {
  std::vector<int> lines;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    if (!Utf8Text::IsValid(text.substr(0, end))) lines.push_back(number);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return lines;
}

// Line numbers of each key defined more than once, read the way built-in files are cut.
std::map<std::string, std::vector<int>> RepeatedKeyLines(std::string_view text) {
  std::map<std::string, std::vector<int>> lines;
  if (text.starts_with(Utf8Text::kByteOrderMark))
    text.remove_prefix(Utf8Text::kByteOrderMark.size());
  int number = 0;
  while (!text.empty() || number == 0) {
    ++number;
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || line.starts_with('#')) continue;
    lines[std::string(line.substr(0, equals))].push_back(number);
  }
  std::erase_if(lines, [](const auto& entry) { return entry.second.size() < 2; });
  return lines;
}

// Each used key once, in first-use order, with every member that uses it: an author who
// misspelt a key in one place of three finds that place.
std::vector<std::pair<std::string, std::string>> UsesByKey(
    const std::vector<BundleChecker::Use>& uses) {
  std::vector<std::pair<std::string, std::string>> out;
  std::map<std::string, std::size_t> index;
  std::set<std::pair<std::string, std::string>> seen;
  for (const BundleChecker::Use& use : uses) {
    if (use.value.empty() || !seen.insert({use.value, use.where}).second) continue;
    auto [it, added] = index.emplace(use.value, out.size());
    if (added) {
      out.push_back({use.value, use.where});
    } else {
      out[it->second].second += ", " + use.where;
    }
  }
  return out;
}

void CheckLanguageFiles(const BundleFiles& files, const VisitBundle& bundle,
                        BundleProblems& problems) {
  const std::vector<BundleChecker::Use> keys = BundleChecker::TextKeys(bundle);
  for (std::string_view language : bundle.languages.Names()) {
    const std::string path = BundleChecker::LanguageFilePath(bundle, language);
    // A bad directory was reported while loading.
    if (!BundleFiles::IsSafePath(path)) return;
    std::optional<std::string> text = files.Read(path);
    if (!text) {
      problems.push_back({path, "", files.WhyUnreadable(path) + ": every language needs its file"});
      continue;
    }
    if (const std::vector<int> bad = InvalidUtf8Lines(*text); !bad.empty()) {
      problems.push_back({path, LineList(bad),
                          "is not UTF-8 text; the app shows the bad bytes as U+FFFD (save the "
                          "file as UTF-8)"});
    }
    LanguageFileParser::Result parsed =
        LanguageFileParser::Parse(*text, LanguageFileParser::LineEnds::kCrLfOrLf);
    for (const auto& [key, lines] : RepeatedKeyLines(*text)) {
      std::string where;
      for (int line : lines) where += (where.empty() ? "lines " : ", ") + std::to_string(line);
      problems.push_back({path, where,
                          "defines the key \"" + key + "\" " + std::to_string(lines.size()) +
                              " times; only the first counts"});
    }
    for (const auto& [key, where] : UsesByKey(keys)) {
      auto it = parsed.texts.find(key);
      // Warned of: the app has its own texts for the keys added since the first release.
      // Only French and English have the app's own texts to stand in.
      const bool own_texts = language == "french" || language == "english";
      if (it == parsed.texts.end() && AppTextKeys::IsOptional(key) && own_texts) continue;
      if (it == parsed.texts.end()) {
        problems.push_back(
            {path, "", "has no text for the key \"" + key + "\" (used by " + where + ")"});
      } else if (it->second.empty()) {
        problems.push_back(
            {path, "", "has an empty text for the key \"" + key + "\" (used by " + where + ")"});
      }
    }
  }
}

void AddGameUses(const BundleInterestPoint& point, const std::string& at,
                 std::vector<GameParameterUse> (GameKind::*uses)(const GameParameters&) const,
                 std::vector<BundleChecker::Use>& out);

// What the check learns of each picture, one at a time: sizes only, never pixels, so that a
// bundle of many large pictures is checked in the memory of one.
struct CheckedPicture {
  PictureSize size;
  // Unknown (false) for a picture refused from its header.
  bool decoded = false;
  bool transparent = false;
  // Whether `transparent` was looked at: a check to run reads most pictures' headers alone.
  bool inspected = false;
};

std::optional<CheckedPicture> CheckPicture(const std::string& path, std::string_view bytes,
                                           bool inspect, BundleProblems& problems) {
  std::string error;
  const std::optional<PictureSize> size = PictureDecoder::ReadSize(bytes, error);
  if (!size) {
    problems.push_back({path, "", "cannot be decoded as a picture: " + error});
    return std::nullopt;
  }
  if (!PictureDecoder::FitsTexture(*size)) {
    problems.push_back({path, "", PictureDecoder::TooLarge(*size)});
    return CheckedPicture{*size};
  }
  if (!inspect) return CheckedPicture{*size, true};
  const std::optional<PictureFacts> facts = PictureDecoder::Inspect(bytes, error);
  if (!facts) {
    problems.push_back({path, "", "cannot be decoded as a picture: " + error});
    return std::nullopt;
  }
  return CheckedPicture{{facts->width, facts->height}, true, facts->transparent, true};
}

std::string Megabytes(std::size_t bytes) {
  return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB";
}

// Every picture drawn over another, which must let it show through.
std::set<std::string> OverlayPictures(const VisitBundle& bundle) {
  std::set<std::string> paths;
  for (std::size_t i = 0; i < bundle.interest_points.size(); ++i) {
    if (!bundle.interest_points[i].game) continue;
    std::vector<BundleChecker::Use> uses;
    AddGameUses(bundle.interest_points[i], Point(i), &GameKind::TransparentPictures, uses);
    for (BundleChecker::Use& use : uses) paths.insert(std::move(use.value));
  }
  return paths;
}

// With `headers_only`, pictures are read as far as their sizes, but the few drawn over others
// are decoded to find their transparency.
void CheckPictures(const BundleFiles& files, const VisitBundle& bundle, bool headers_only,
                   BundleProblems& problems) {
  std::map<std::string, std::optional<CheckedPicture>> checked;
  const std::set<std::string> overlays =
      headers_only ? OverlayPictures(bundle) : std::set<std::string>();
  // The run decodes every picture at the start and keeps them all.
  std::size_t decoded_bytes = 0;
  for (const BundleChecker::Use& use : BundleChecker::Pictures(bundle)) {
    // Empty or unsafe paths were reported while loading.
    if (!BundleFiles::IsSafePath(use.value)) continue;
    auto it = checked.find(use.value);
    if (it == checked.end()) {
      std::optional<CheckedPicture> picture;
      if (std::optional<std::string> bytes = files.Read(use.value)) {
        picture = CheckPicture(use.value, *bytes, !headers_only || overlays.contains(use.value),
                               problems);
      } else if (files.LeadsOutside(use.value)) {
        problems.push_back(
            {kVisitFile, use.where, "\"" + use.value + "\" " + files.WhyUnreadable(use.value)});
      } else {
        problems.push_back(
            {kVisitFile, use.where, "\"" + use.value + "\" is not a file of the bundle"});
      }
      if (picture && picture->decoded) {
        decoded_bytes += static_cast<std::size_t>(picture->size.width) *
                         static_cast<std::size_t>(picture->size.height) * 4;
      }
      it = checked.emplace(use.value, picture).first;
    }
    if (!it->second) continue;
    const PictureSize size = it->second->size;
    if (use.where.ends_with(".panorama.picture") && size.width != 2 * size.height) {
      problems.push_back({kVisitFile, use.where,
                          "\"" + use.value + "\" is " + std::to_string(size.width) + " × " +
                              std::to_string(size.height) +
                              " pixels; a panorama is twice as wide as high"});
    }
  }

  if (decoded_bytes > BundleChecker::kMaxPictureBytes) {
    problems.push_back({kVisitFile, "",
                        "its pictures take " + Megabytes(decoded_bytes) +
                            " once decoded (4 bytes a pixel), and the app holds them all from "
                            "the start; a phone leaves it about " +
                            Megabytes(BundleChecker::kMaxPictureBytes) +
                            ": make the largest pictures smaller"});
  }

  for (std::size_t i = 0; i < bundle.interest_points.size(); ++i) {
    if (!bundle.interest_points[i].game) continue;
    std::vector<BundleChecker::Use> uses;
    AddGameUses(bundle.interest_points[i], Point(i), &GameKind::TransparentPictures, uses);
    for (const BundleChecker::Use& use : uses) {
      auto it = checked.find(use.value);
      if (it == checked.end() || !it->second || !it->second->inspected || it->second->transparent) {
        continue;
      }
      problems.push_back({kVisitFile, use.where,
                          "\"" + use.value +
                              "\" has no transparent pixel: it is drawn over the picture under "
                              "it and would hide it; save it with transparency (as a PNG)"});
    }
  }

  auto map = checked.find(bundle.map.picture);
  if (map == checked.end() || !map->second) return;
  const PictureSize map_size = map->second->size;
  for (std::size_t i = 0; i < bundle.interest_points.size(); ++i) {
    const Vector2 position = bundle.interest_points[i].map_position;
    if (position.x < 0 || position.y < 0 || position.x > static_cast<float>(map_size.width) ||
        position.y > static_cast<float>(map_size.height)) {
      problems.push_back({kVisitFile, Point(i) + ".map_position",
                          "is off the map picture (" + std::to_string(map_size.width) + " × " +
                              std::to_string(map_size.height) + " pixels)"});
    }
  }
}

// With `headers_only`, each sound's header is read, not its samples.
void CheckSounds(const BundleFiles& files, const VisitBundle& bundle, bool headers_only,
                 BundleProblems& problems) {
  std::set<std::string> seen;
  for (const BundleChecker::Use& use : BundleChecker::Sounds(bundle)) {
    if (!BundleFiles::IsSafePath(use.value) || !seen.insert(use.value).second) continue;
    std::optional<std::string> bytes = files.Read(use.value);
    if (!bytes) {
      problems.push_back({kVisitFile, use.where,
                          "\"" + use.value + "\" " +
                              (files.LeadsOutside(use.value) ? files.WhyUnreadable(use.value)
                                                             : "is not a file of the bundle")});
      continue;
    }
    // Decoded whole, but in blocks that are not kept: a visit's commentaries are long.
    std::string error;
    const bool sound = headers_only ? AudioClipDecoder::Probe(*bytes, error).has_value()
                                    : AudioClipDecoder::Measure(*bytes, error).has_value();
    if (!sound) {
      problems.push_back({kVisitFile, use.where, "\"" + use.value + "\" " + error});
    }
  }
}

// What the game kinds check against their decoded pictures, such as slots placed on one.
void CheckGamePictures(const BundleFiles& files, const VisitBundle& bundle, bool headers_only,
                       BundleProblems& problems) {
  std::map<std::string, std::optional<Vector2>> sizes;
  const PictureSizeOf size_of = [&](const std::string& path) -> std::optional<Vector2> {
    // A bad or missing picture was reported by the picture check.
    if (!BundleFiles::IsSafePath(path)) return std::nullopt;
    auto [it, added] = sizes.try_emplace(path);
    if (!added) return it->second;
    if (std::optional<std::string> bytes = files.Read(path)) {
      std::string error;
      if (headers_only) {
        if (std::optional<PictureSize> size = PictureDecoder::ReadSize(*bytes, error);
            size && PictureDecoder::FitsTexture(*size)) {
          it->second = Vector2{static_cast<float>(size->width), static_cast<float>(size->height)};
        }
      } else if (std::optional<DecodedPicture> picture = PictureDecoder::Decode(*bytes, error)) {
        it->second =
            Vector2{static_cast<float>(picture->width), static_cast<float>(picture->height)};
      }
    }
    return it->second;
  };
  for (std::size_t i = 0; i < bundle.interest_points.size(); ++i) {
    const BundleInterestPoint& point = bundle.interest_points[i];
    if (!point.game || !point.game->parameters) continue;
    const GameKind* kind = GameKinds::Find(point.game->kind);
    if (kind == nullptr) continue;
    for (GameParameterProblem& problem : kind->CheckOnPictures(*point.game->parameters, size_of)) {
      problems.push_back(
          {kVisitFile, Point(i) + ".game.parameters." + problem.path, std::move(problem.message)});
    }
  }
}

// The text keys or pictures that a point's game parameters name, with their full paths.
void AddGameUses(const BundleInterestPoint& point, const std::string& at,
                 std::vector<GameParameterUse> (GameKind::*uses)(const GameParameters&) const,
                 std::vector<BundleChecker::Use>& out) {
  if (!point.game || !point.game->parameters) return;
  const GameKind* kind = GameKinds::Find(point.game->kind);
  if (kind == nullptr) return;
  for (GameParameterUse& use : (kind->*uses)(*point.game->parameters)) {
    out.push_back({std::move(use.value), at + ".game.parameters." + use.path});
  }
}

void AddCommentaryUses(const std::optional<BundleCommentary>* commentary, const std::string& at,
                       std::span<const std::string_view> languages,
                       std::vector<BundleChecker::Use>& out) {
  if (!commentary || !*commentary) return;
  const std::vector<std::string>& sounds = (*commentary)->sounds;
  for (std::size_t l = 0; l < languages.size() && l < sounds.size(); ++l) {
    out.push_back({sounds[l], at + "." + std::string(languages[l])});
  }
}

// Each key a language file defines, with the line of its first definition, in file order.
std::vector<std::pair<std::string, int>> DefinedKeys(std::string_view text) {
  std::vector<std::pair<std::string, int>> keys;
  std::set<std::string> seen;
  if (text.starts_with(Utf8Text::kByteOrderMark)) {
    text.remove_prefix(Utf8Text::kByteOrderMark.size());
  }
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || line.starts_with('#')) continue;
    std::string key(line.substr(0, equals));
    if (seen.insert(key).second) keys.push_back({std::move(key), number});
  }
  return keys;
}

void WarnUnusedKeys(const BundleFiles& files, const VisitBundle& bundle, BundleProblems& warnings) {
  std::set<std::string> used;
  for (const BundleChecker::Use& use : BundleChecker::TextKeys(bundle)) used.insert(use.value);
  for (std::string_view language : bundle.languages.Names()) {
    const std::string path = BundleChecker::LanguageFilePath(bundle, language);
    if (!BundleFiles::IsSafePath(path)) return;
    const std::optional<std::string> text = files.Read(path);
    if (!text) continue;
    for (const auto& [key, line] : DefinedKeys(*text)) {
      if (used.contains(key)) continue;
      warnings.push_back({path, "line " + std::to_string(line),
                          "defines the key \"" + key +
                              "\", which no screen shows: misspelt here or where it is used?"});
    }
  }
}

// A key added to the app's screens since a visit was written: the app shows its own text.
void WarnMissingOptionalKeys(const BundleFiles& files, const VisitBundle& bundle,
                             BundleProblems& warnings) {
  const std::vector<std::string_view> names = bundle.languages.Names();
  for (std::size_t l = 0; l < names.size(); ++l) {
    const std::string path = BundleChecker::LanguageFilePath(bundle, names[l]);
    if (!BundleFiles::IsSafePath(path)) return;
    const std::optional<std::string> text = files.Read(path);
    if (!text) continue;
    const LanguageFileParser::Result parsed =
        LanguageFileParser::Parse(*text, LanguageFileParser::LineEnds::kCrLfOrLf);
    for (std::string_view key : AppTextKeys::All()) {
      if (!AppTextKeys::IsOptional(key) || parsed.texts.contains(key)) continue;
      const auto language = LanguageManager::LanguageFromName(names[l]);
      if (!language || *language == LanguageManager::Languages::none) {
        // The app has texts of its own only in French and English: a further language must
        // give every key.
        continue;
      }
      warnings.push_back({path, "",
                          "has no text for the key \"" + std::string(key) + "\" (used by " +
                              AppTextKeyUses::Of(key) + "): the app shows its own, \"" +
                              std::string(BuiltInTexts::Of(key, *language).value_or("")) + "\""});
    }
  }
}

// Two entries of one list of a game's texts (a quiz's answers, say) that the visitor would
// read as the same: the same key twice, or two keys with the same text in a language.
void WarnRepeatedListTexts(const BundleFiles& files, const VisitBundle& bundle,
                           BundleProblems& warnings) {
  std::vector<std::optional<LanguageFileParser::Result>> parsed;
  const std::vector<std::string_view> names = bundle.languages.Names();
  for (std::string_view language : names) {
    const std::string path = BundleChecker::LanguageFilePath(bundle, language);
    std::optional<std::string> text =
        BundleFiles::IsSafePath(path) ? files.Read(path) : std::nullopt;
    if (text) {
      parsed.push_back(LanguageFileParser::Parse(*text, LanguageFileParser::LineEnds::kCrLfOrLf));
    } else {
      parsed.push_back(std::nullopt);
    }
  }
  for (std::size_t i = 0; i < bundle.interest_points.size(); ++i) {
    std::vector<BundleChecker::Use> uses;
    AddGameUses(bundle.interest_points[i], Point(i), &GameKind::TextKeys, uses);
    // Entries of one list share the path before their index.
    std::map<std::string, std::vector<const BundleChecker::Use*>> lists;
    for (const BundleChecker::Use& use : uses) {
      if (!use.where.ends_with("]") || use.value.empty()) continue;
      lists[use.where.substr(0, use.where.rfind('['))].push_back(&use);
    }
    for (const auto& [list, entries] : lists) {
      for (std::size_t b = 1; b < entries.size(); ++b) {
        for (std::size_t a = 0; a < b; ++a) {
          const BundleChecker::Use& first = *entries[a];
          const BundleChecker::Use& second = *entries[b];
          if (first.value == second.value) {
            warnings.push_back({kVisitFile, second.where,
                                "repeats the key \"" + first.value + "\" of " + first.where +
                                    ": the visitor sees the same text twice"});
            break;
          }
          bool reported = false;
          for (std::size_t l = 0; l < parsed.size() && !reported; ++l) {
            if (!parsed[l]) continue;
            auto one = parsed[l]->texts.find(first.value);
            auto two = parsed[l]->texts.find(second.value);
            if (one == parsed[l]->texts.end() || two == parsed[l]->texts.end() ||
                one->second.empty() || one->second != two->second) {
              continue;
            }
            warnings.push_back({BundleChecker::LanguageFilePath(bundle, names[l]), "",
                                "gives the keys \"" + first.value + "\" and \"" + second.value +
                                    "\" the same text \"" + std::string(one->second) +
                                    "\" (used by " + first.where + " and " + second.where +
                                    "): the visitor cannot tell them apart"});
            reported = true;
          }
          if (reported) break;
        }
      }
    }
  }
}

// A guide character stands over the background picture; without a transparent pixel it
// hides the background behind a rectangle.
void WarnOpaqueCharacters(const BundleFiles& files, const VisitBundle& bundle,
                          BundleProblems& warnings) {
  std::set<std::string> seen;
  for (std::size_t i = 0; i < bundle.interest_points.size(); ++i) {
    const BundleInterestPoint& point = bundle.interest_points[i];
    if (!point.introduction) continue;
    const std::string& path = point.introduction->character;
    if (!BundleFiles::IsSafePath(path) || !seen.insert(path).second) continue;
    const std::optional<std::string> bytes = files.Read(path);
    if (!bytes) continue;
    std::string error;
    const std::optional<PictureFacts> picture = PictureDecoder::Inspect(*bytes, error);
    if (!picture) continue;
    if (!picture->transparent) {
      warnings.push_back({path, "",
                          "has no transparent pixel: the guide character (" + Point(i) +
                              ".introduction.character) hides the background behind a "
                              "rectangle; save it with a transparent background"});
    }
  }
}

}  // namespace

std::string BundleChecker::LanguageFilePath(const VisitBundle& bundle, std::string_view language) {
  return "resources/" + bundle.languages.directory + std::string(language) + ".txt";
}

std::vector<BundleChecker::Use> BundleChecker::TextKeys(const VisitBundle& bundle) {
  std::vector<Use> keys;
  for (std::string_view key : AppTextKeys::All()) {
    keys.push_back({std::string(key), AppTextKeyUses::Of(key)});
  }
  // french and english are among the app's own keys above.
  for (std::size_t l = kVisitLanguageNames.size(); l < bundle.languages.versions.size(); ++l) {
    const std::string& name = bundle.languages.versions[l].name;
    keys.push_back(
        {text_keys::SettingsLanguageKey(name), "the settings screen: the button of " + name});
  }
  keys.push_back({bundle.final_scene.title_key, "final_scene.title_key"});
  keys.push_back({bundle.final_scene.text_key, "final_scene.text_key"});
  for (std::size_t i = 0; i < bundle.interest_points.size(); ++i) {
    const BundleInterestPoint& point = bundle.interest_points[i];
    const std::string at = Point(i);
    keys.push_back({point.name_key, at + ".name_key"});
    if (point.introduction) {
      keys.push_back({point.introduction->description_key, at + ".introduction.description_key"});
    }
    if (point.document) {
      keys.push_back({point.document->description_key, at + ".document.description_key"});
    }
    if (point.panorama) {
      for (std::size_t h = 0; h < point.panorama->hotspots.size(); ++h) {
        keys.push_back({point.panorama->hotspots[h].text_key,
                        at + ".panorama.hotspots[" + std::to_string(h) + "].text_key"});
      }
    }
    AddGameUses(point, at, &GameKind::TextKeys, keys);
  }
  return keys;
}

std::vector<BundleChecker::Use> BundleChecker::Pictures(const VisitBundle& bundle) {
  std::vector<Use> pictures = {
      {bundle.splash.picture, "splash.picture"},
      {bundle.map.picture, "map.picture"},
      {bundle.map.progress_mark, "map.progress_mark"},
      {bundle.default_blazon, "interest_point_list.default_blazon"},
      {bundle.final_scene.picture, "final_scene.picture"},
  };
  for (std::size_t i = 0; i < bundle.interest_points.size(); ++i) {
    const BundleInterestPoint& point = bundle.interest_points[i];
    const std::string at = Point(i);
    pictures.push_back({point.blazon, at + ".blazon"});
    if (point.introduction) {
      pictures.push_back({point.introduction->character, at + ".introduction.character"});
      pictures.push_back({point.introduction->background, at + ".introduction.background"});
    }
    if (point.document) pictures.push_back({point.document->picture, at + ".document.picture"});
    if (point.panorama) pictures.push_back({point.panorama->picture, at + ".panorama.picture"});
    AddGameUses(point, at, &GameKind::Pictures, pictures);
  }
  return pictures;
}

std::vector<BundleChecker::Use> BundleChecker::Sounds(const VisitBundle& bundle) {
  std::vector<Use> sounds;
  const std::vector<std::string_view> languages = bundle.languages.Names();
  for (std::size_t i = 0; i < bundle.interest_points.size(); ++i) {
    const BundleInterestPoint& point = bundle.interest_points[i];
    const std::string at = Point(i);
    AddCommentaryUses(point.introduction ? &point.introduction->commentary : nullptr,
                      at + ".introduction.commentary", languages, sounds);
    AddCommentaryUses(point.document ? &point.document->commentary : nullptr,
                      at + ".document.commentary", languages, sounds);
    AddCommentaryUses(point.panorama ? &point.panorama->commentary : nullptr,
                      at + ".panorama.commentary", languages, sounds);
    AddGameUses(point, at, &GameKind::Sounds, sounds);
  }
  return sounds;
}

BundleProblems BundleChecker::Warnings(const BundleFiles& files, const LoadedBundle& loaded) {
  BundleProblems warnings;
  if (!loaded.ok()) return warnings;
  WarnUnusedKeys(files, loaded.bundle, warnings);
  WarnMissingOptionalKeys(files, loaded.bundle, warnings);
  WarnRepeatedListTexts(files, loaded.bundle, warnings);
  WarnOpaqueCharacters(files, loaded.bundle, warnings);
  // A font that cannot be read is a problem of Check; here its letters count as missing.
  BundleProblems unread_fonts;
  const std::unique_ptr<FontStack> fonts = BundleFonts::Load(files, loaded.bundle, &unread_fonts);
  for (BundleProblem& warning : FontCoverageCheck::Warnings(files, loaded.bundle, *fonts)) {
    warnings.push_back(std::move(warning));
  }
  for (BundleProblem& warning : ThemeContrastCheck::Warnings(loaded.bundle)) {
    warnings.push_back(std::move(warning));
  }
  for (BundleProblem& warning : PictureButtonLabelCheck::Warnings(files, loaded.bundle)) {
    warnings.push_back(std::move(warning));
  }
  return warnings;
}

BundleProblems BundleChecker::Check(const BundleFiles& files) {
  return Check(files, BundleLoader::Load(files));
}

BundleProblems BundleChecker::Check(const BundleFiles& files, const LoadedBundle& loaded) {
  return Check(files, loaded, false);
}

BundleProblems BundleChecker::CheckToRun(const BundleFiles& files, const LoadedBundle& loaded) {
  return Check(files, loaded, true);
}

BundleProblems BundleChecker::Check(const BundleFiles& files, const LoadedBundle& loaded,
                                    bool headers_only) {
  BundleProblems problems = loaded.problems;
  // Without a readable description there is nothing to check against.
  if (!problems.empty() && problems.front().path.empty() && problems.front().file == kVisitFile) {
    return problems;
  }
  CheckNumbersAndScenes(loaded.bundle, problems);
  CheckLanguageFiles(files, loaded.bundle, problems);
  CheckPictures(files, loaded.bundle, headers_only, problems);
  CheckSounds(files, loaded.bundle, headers_only, problems);
  for (BundleProblem& problem : BundleFonts::Check(files, loaded.bundle)) {
    problems.push_back(std::move(problem));
  }
  CheckGamePictures(files, loaded.bundle, headers_only, problems);
  return problems;
}

}  // namespace hv

#include "authoring/bundle/bundle_loader.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "authoring/bundle/bundle_json_object.h"
#include "authoring/bundle/game_kinds.h"

namespace hv {

namespace {

using nlohmann::json;

constexpr int kFormat = 1;
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
const std::string kFile(BundleLoader::kVisitFile);

// The standard reader keeps the last of two equal member names without a word; an author who
// pasted a block twice would lose the first silently. This tracks where the parser is so that
// such a name can be reported with its path.
class DuplicateMemberFinder {
 public:
  explicit DuplicateMemberFinder(BundleProblems& problems) : problems_(&problems) {}

  bool operator()(int /*depth*/, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
        StartElement();
        frames_.push_back({false, {}, {}, 0});
        break;
      case json::parse_event_t::array_start:
        StartElement();
        frames_.push_back({true, {}, {}, 0});
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        if (!frames_.empty()) frames_.pop_back();
        break;
      case json::parse_event_t::key:
        if (!frames_.empty() && parsed.is_string()) {
          Frame& top = frames_.back();
          top.key = parsed.get<std::string>();
          if (!top.keys.insert(top.key).second) {
            problems_->push_back({kFile, Location(frames_.size()),
                                  "is given twice in the same object; give it once"});
          }
        }
        break;
      case json::parse_event_t::value:
        StartElement();
        break;
    }
    return true;
  }

 private:
  struct Frame {
    bool array;
    std::set<std::string> keys;
    std::string key;
    std::size_t next_index;
  };

  void StartElement() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().next_index;
  }

  // The path of the current child of the first `count` frames.
  std::string Location(std::size_t count) const {
    std::string path;
    for (std::size_t i = 0; i < count; ++i) {
      const Frame& frame = frames_[i];
      if (frame.array) {
        path += "[" + std::to_string(frame.next_index == 0 ? 0 : frame.next_index - 1) + "]";
      } else {
        if (!path.empty()) path += ".";
        path += frame.key;
      }
    }
    return path;
  }

  BundleProblems* problems_;
  std::vector<Frame> frames_;
};

void ReadServer(BundleJsonObject server, BundleServer& out) {
  out.address = server.String("address");
  if (server.present() && !out.address.empty()) {
    const bool scheme = out.address.starts_with("http://") || out.address.starts_with("https://");
    if (!scheme || !out.address.ends_with("/")) {
      server.Problem(
          server.PathOf("address"),
          "\"" + out.address + "\" must be an http:// or https:// address ending with \"/\"");
    }
  }
  out.connect_timeout_seconds = server.NumberOr("connect_timeout_seconds", 10, 0.001, 3600);
  out.total_timeout_seconds = server.NumberOr("total_timeout_seconds", 30, 0.001, 3600);
  out.max_download_bytes =
      server.IntegerOr("max_download_bytes", out.max_download_bytes, 1024, 1 << 30);
  if (out.connect_timeout_seconds > out.total_timeout_seconds) {
    server.Problem(server.PathOf("connect_timeout_seconds"),
                   "must not be longer than total_timeout_seconds");
  }
  server.ReportUnknownMembers();
}

std::string LanguageNames(const BundleLanguages& languages) {
  std::string names;
  for (std::string_view known : languages.Names()) {
    if (!names.empty()) names += ", ";
    names += known;
  }
  return names;
}

// A language's name becomes a file name, a server path and a preference key: lower-case
// letters only, which also keeps it apart from the app's own keys ("Language").
bool IsWellFormedLanguageName(std::string_view name) {
  if (name.empty() || name == "none") return false;
  for (char c : name) {
    if (c < 'a' || c > 'z') return false;
  }
  return true;
}

void ReadLanguages(BundleJsonObject languages, BundleLanguages& out) {
  out.directory = languages.String("directory");
  if (languages.present() && !out.directory.empty()) {
    // The directory names a folder in the data folder too, so it must stay inside.
    std::string_view inside(out.directory);
    inside.remove_suffix(out.directory.ends_with("/") ? 1 : 0);
    if (!out.directory.ends_with("/") || !BundleFiles::IsSafePath(inside)) {
      languages.Problem(languages.PathOf("directory"),
                        "\"" + out.directory +
                            "\" must be a relative folder ending with \"/\", such as "
                            "\"Languages/\"");
    }
  } else if (languages.present()) {
    languages.Problem(languages.PathOf("directory"), "must not be empty");
  }
  out.initial = languages.String("initial");
  BundleJsonObject versions = languages.Object("versions");
  for (std::string_view name : kVisitLanguageNames) {
    std::int32_t version = versions.Integer(name, 0, kInt32Max);
    out.versions.push_back({std::string(name), version});
  }
  // Further languages follow in the order of their names.
  for (const std::string& name : versions.UnreadMembers()) {
    if (!IsWellFormedLanguageName(name)) {
      versions.Has(name);  // reported here, not again as an unknown member
      versions.Problem(versions.PathOf(name),
                       "is not a language name: lower-case letters a to z only, such as "
                       "\"german\" (the name of its file, german.txt)");
      continue;
    }
    std::int32_t version = versions.Integer(name, 0, kInt32Max);
    out.versions.push_back({name, version});
  }
  const std::vector<std::string_view> names = out.Names();
  if (languages.present() && !out.initial.empty() &&
      std::find(names.begin(), names.end(), std::string_view(out.initial)) == names.end()) {
    languages.Problem(languages.PathOf("initial"),
                      "\"" + out.initial + "\" is not a language (" + LanguageNames(out) + ")");
  }
  versions.ReportUnknownMembers();
  languages.ReportUnknownMembers();
}

// An optional [x, y] next to a picture: the point of it, in fractions from its top-left corner,
// that cropping the picture to the screen keeps in view.
Vector2 ReadFocus(BundleJsonObject& object, std::string_view key) {
  if (!object.present() || !object.Has(key)) return kCentredFocus;
  const std::size_t known = object.problems().size();
  const Vector2 focus = object.Point(key);
  if (object.problems().size() != known) return kCentredFocus;
  if (!(focus.x >= 0 && focus.x <= 1 && focus.y >= 0 && focus.y <= 1)) {
    object.Problem(object.PathOf(key),
                   "must lie on the picture: x and y are fractions of it, from 0 to 1");
    return kCentredFocus;
  }
  return focus;
}

void ReadSplash(BundleJsonObject splash, BundleSplash& out) {
  out.picture = splash.Picture("picture");
  out.focus = ReadFocus(splash, "focus");
  out.display_time = splash.Number("display_time", 0, 60);
  // The fade divides by its duration.
  out.fade_time = splash.Number("fade_time", 0.001, 60);
  splash.ReportUnknownMembers();
}

void ReadColours(BundleJsonObject colours, BundleColours& out) {
  out.active_button = colours.Colour("active_button");
  out.visited_button = colours.Colour("visited_button");
  out.default_button = colours.Colour("default_button");
  colours.ReportUnknownMembers();
}

void ReadTheme(BundleJsonObject theme, BundleTheme& out) {
  BundleJsonObject colours = theme.OptionalObject("colours");
  BundleTheme::Colours& c = out.colours;
  for (auto [key, colour] : {std::pair{"header", &c.header},
                             {"header_text", &c.header_text},
                             {"panel", &c.panel},
                             {"button", &c.button},
                             {"text", &c.text},
                             {"light_text", &c.light_text},
                             {"mark", &c.mark},
                             {"veil", &c.veil},
                             {"hotspot", &c.hotspot}}) {
    *colour = colours.ColourOr(key, *colour);
  }
  colours.ReportUnknownMembers();

  // Sizes a phone screen can show: a title of 200 pixels already fills a third of the width.
  BundleJsonObject fonts = theme.OptionalObject("font_sizes");
  BundleTheme::FontSizes& f = out.font_sizes;
  for (auto [key, size] :
       {std::pair{"title", &f.title}, {"text", &f.text}, {"button", &f.button}}) {
    const double read = fonts.NumberOr(key, *size, 8, 200);
    if (read != static_cast<int>(read)) {
      fonts.Problem(fonts.PathOf(key), "must be a whole number of pixels");
    }
    *size = static_cast<int>(read);
  }
  fonts.ReportUnknownMembers();

  BundleJsonObject spacing = theme.OptionalObject("spacing");
  BundleTheme::Spacing& sp = out.spacing;
  sp.margin = static_cast<float>(spacing.NumberOr("margin", sp.margin, 0, 300));
  sp.button_height =
      static_cast<float>(spacing.NumberOr("button_height", sp.button_height, 60, 300));
  sp.row_height = static_cast<float>(spacing.NumberOr("row_height", sp.row_height, 60, 400));
  sp.gap = static_cast<float>(spacing.NumberOr("gap", sp.gap, 0, 100));
  spacing.ReportUnknownMembers();

  if (theme.Has("fonts")) {
    if (const json* list = theme.Array("fonts")) {
      for (std::size_t i = 0; i < list->size(); ++i) {
        const json& value = (*list)[i];
        const std::string path = theme.PathOf("fonts", i);
        if (!value.is_string()) {
          theme.Problem(path, "must be a font file path (a string), not " +
                                  BundleJsonObject::TypeName(value));
          continue;
        }
        std::string font = value.get<std::string>();
        if (!BundleFiles::IsSafePath(font)) {
          theme.Problem(path, "\"" + font +
                                  "\" is not a path inside the bundle (relative, \"/\" between "
                                  "folders, no \"..\")");
        }
        out.fonts.push_back(std::move(font));
      }
    }
  }
  theme.ReportUnknownMembers();
}

void ReadMap(BundleJsonObject map, BundleMap& out) {
  out.picture = map.Picture("picture");
  out.focus = ReadFocus(map, "focus");
  out.progress_mark = map.Picture("progress_mark");
  map.ReportUnknownMembers();
}

void ReadFinalScene(BundleJsonObject scene, BundleFinalScene& out) {
  out.title_key = scene.Key("title_key");
  out.text_key = scene.Key("text_key");
  out.picture = scene.Picture("picture");
  scene.ReportUnknownMembers();
}

// A sound file of the bundle: the same path rules as a picture's.
std::string Sound(BundleJsonObject& object, std::string_view key) {
  if (!object.present()) return {};
  if (!object.Has(key)) {
    object.Problem(object.PathOf(key), "is missing (a sound path is expected)");
    return {};
  }
  const std::size_t reported = object.problems().size();
  std::string path = object.String(key);
  if (object.problems().size() != reported) return path;  // not a string, said so
  if (!BundleFiles::IsSafePath(path)) {
    object.Problem(object.PathOf(key), "\"" + path +
                                           "\" is not a path inside the bundle (relative, \"/\" "
                                           "between folders, no \"..\")");
  }
  return path;
}

// Every language needs its clip: a commentary that falls silent in one language would leave
// its button doing nothing.
void ReadCommentary(BundleJsonObject& content, const BundleLanguages& languages,
                    std::optional<BundleCommentary>& out) {
  if (!content.Has("commentary")) return;
  BundleJsonObject commentary = content.Object("commentary");
  BundleCommentary& read = out.emplace();
  for (std::string_view language : languages.Names()) {
    read.sounds.push_back(Sound(commentary, language));
  }
  commentary.ReportUnknownMembers();
}

void ReadPanorama(BundleJsonObject panorama, const BundleLanguages& languages,
                  BundlePanorama& out) {
  out.picture = panorama.Picture("picture");
  if (const json* hotspots = panorama.Array("hotspots")) {
    for (std::size_t i = 0; i < hotspots->size(); ++i) {
      BundleJsonObject hotspot(&(*hotspots)[i], panorama.PathOf("hotspots", i), kFile,
                               panorama.problems());
      if (!hotspot.present()) continue;
      BundleHotspot spot;
      spot.text_key = hotspot.Key("text_key");
      spot.yaw = hotspot.Number("yaw", -180, 180);
      spot.pitch = hotspot.Number("pitch", -90, 90);
      hotspot.ReportUnknownMembers();
      out.hotspots.push_back(std::move(spot));
    }
  }
  ReadCommentary(panorama, languages, out.commentary);
  panorama.ReportUnknownMembers();
}

void ReadGame(BundleJsonObject game, BundleGame& out) {
  out.scene = game.String("scene");
  if (game.present() && out.scene.empty()) game.Problem(game.PathOf("scene"), "must not be empty");
  out.kind = game.String("kind");
  BundleJsonObject parameters = game.Object("parameters");
  if (game.present() && !out.kind.empty()) {
    if (const GameKind* kind = GameKinds::Find(out.kind)) {
      if (parameters.present()) out.parameters = kind->Read(parameters);
      parameters.ReportUnknownMembers();
    } else {
      game.Problem(game.PathOf("kind"),
                   "\"" + out.kind + "\" is not a known game kind (" + GameKinds::Names() + ")");
    }
  }
  game.ReportUnknownMembers();
}

void ReadIntroduction(BundleJsonObject introduction, const BundleLanguages& languages,
                      BundleIntroduction& out) {
  out.description_key = introduction.Key("description_key");
  out.character = introduction.Picture("character");
  out.background = introduction.Picture("background");
  out.background_focus = ReadFocus(introduction, "background_focus");
  ReadCommentary(introduction, languages, out.commentary);
  introduction.ReportUnknownMembers();
}

void ReadDocument(BundleJsonObject document, const BundleLanguages& languages,
                  BundleDocument& out) {
  out.description_key = document.Key("description_key");
  out.picture = document.Picture("picture");
  ReadCommentary(document, languages, out.commentary);
  document.ReportUnknownMembers();
}

// A content that the point leaves out stays empty.
template <typename Content, typename Read>
void ReadContent(BundleJsonObject& point, std::string_view key, std::optional<Content>& out,
                 Read read) {
  if (!point.Has(key)) return;
  read(point.Object(key), out.emplace());
}

void ReadInterestPoint(BundleJsonObject point, const BundleLanguages& languages,
                       BundleInterestPoint& out) {
  const auto with_languages = [&languages](auto read) {
    return [&languages, read](BundleJsonObject object, auto& content) {
      read(std::move(object), languages, content);
    };
  };
  out.number = point.Integer("number", 1, kInt32Max);
  out.name_key = point.Key("name_key");
  out.blazon = point.Picture("blazon");
  out.map_position = point.Point("map_position");
  ReadContent(point, "introduction", out.introduction, with_languages(ReadIntroduction));
  ReadContent(point, "document", out.document, with_languages(ReadDocument));
  ReadContent(point, "panorama", out.panorama, with_languages(ReadPanorama));
  ReadContent(point, "game", out.game, ReadGame);
  point.ReportUnknownMembers();
}

}  // namespace

LoadedBundle BundleLoader::Load(const BundleFiles& files) {
  std::optional<std::string> text = files.Read(kVisitFile);
  if (!text) {
    LoadedBundle loaded;
    loaded.problems.push_back(
        {kFile, "",
         files.LeadsOutside(kVisitFile)
             ? "leads out of the bundle " + files.Description() + " through a symbolic link"
             : "is missing from the bundle " + files.Description()});
    return loaded;
  }
  return Parse(*text);
}

LoadedBundle BundleLoader::Parse(std::string_view text) {
  LoadedBundle loaded;
  json document;
  try {
    document = json::parse(text, DuplicateMemberFinder(loaded.problems));
  } catch (const json::exception& error) {
    std::string message = error.what();
    // The library's message starts with its own error code in brackets.
    if (auto end = message.find("] "); message.starts_with("[") && end != std::string::npos) {
      message.erase(0, end + 2);
    }
    loaded.problems.push_back({kFile, "", "is not valid JSON: " + message});
    return loaded;
  }

  BundleJsonObject root(&document, "", kFile, loaded.problems);
  if (!root.present()) return loaded;
  VisitBundle& bundle = loaded.bundle;
  bundle.format = root.Integer("format", 0, kInt32Max);
  if (root.present() && document.contains("format") && document["format"].is_number_integer() &&
      bundle.format != kFormat) {
    root.Problem("format", "is " + document["format"].dump() + "; this app reads format " +
                               std::to_string(kFormat));
  }
  ReadServer(root.Object("server"), bundle.server);
  ReadLanguages(root.Object("languages"), bundle.languages);
  ReadSplash(root.Object("splash"), bundle.splash);
  ReadColours(root.Object("colours"), bundle.colours);
  // Every part of the theme is optional: what it leaves out keeps the standard look.
  ReadTheme(root.OptionalObject("theme"), bundle.theme);
  ReadMap(root.Object("map"), bundle.map);
  BundleJsonObject list = root.Object("interest_point_list");
  bundle.default_blazon = list.Picture("default_blazon");
  list.ReportUnknownMembers();
  ReadFinalScene(root.Object("final_scene"), bundle.final_scene);

  if (const json* points = root.Array("interest_points")) {
    if (points->empty()) root.Problem("interest_points", "lists no interest point");
    for (std::size_t i = 0; i < points->size(); ++i) {
      BundleJsonObject point(&(*points)[i], root.PathOf("interest_points", i), kFile,
                             loaded.problems);
      if (!point.present()) continue;
      BundleInterestPoint entry;
      ReadInterestPoint(point, bundle.languages, entry);
      bundle.interest_points.push_back(std::move(entry));
    }
  }
  root.ReportUnknownMembers();
  return loaded;
}

}  // namespace hv

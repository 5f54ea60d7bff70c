#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/vector2.h"

namespace hv {

// The languages every bundle must provide, first in the app's language list; each name is the
// language file's name, its name on the content server and its preference key. A bundle may
// declare more after them.
inline constexpr std::array<std::string_view, 2> kVisitLanguageNames = {"french", "english"};

// The authored data of one visit, as read from a bundle's "visit.json". Picture fields hold
// paths relative to the bundle folder; key fields hold text keys of the language files.
struct BundleServer {
  std::string address;  // http:// or https://, ending with "/"
  double connect_timeout_seconds = 10;
  double total_timeout_seconds = 30;
  std::int32_t max_download_bytes = 32 << 20;
};

struct BundleLanguageVersion {
  std::string name;
  std::int32_t version = 0;

  bool operator==(const BundleLanguageVersion&) const = default;
};

struct BundleLanguages {
  // Relative directory ending with "/", under "resources/" in the bundle and under the data
  // folder once downloaded.
  std::string directory;
  std::string initial;
  // french, english, then the bundle's further languages in the order of their names.
  std::vector<BundleLanguageVersion> versions;

  // The names of `versions`, in its order: the bundle's languages.
  std::vector<std::string_view> Names() const {
    std::vector<std::string_view> names;
    for (const BundleLanguageVersion& version : versions) names.push_back(version.name);
    return names;
  }
};

// The point of a picture that a cover crop keeps in view, as fractions of the picture from its
// top-left corner; the centre unless the bundle says otherwise.
inline constexpr Vector2 kCentredFocus{0.5f, 0.5f};

struct BundleSplash {
  std::string picture;
  Vector2 focus = kCentredFocus;
  double display_time = 0;
  double fade_time = 0;
};

struct BundleColours {
  Color active_button;
  Color visited_button;
  Color default_button;
};

// The look of the app's own screens; the defaults are the app's standard look.
struct BundleTheme {
  struct Colours {
    Color header{0.36f, 0.16f, 0.12f, 1};  // the header strip
    Color header_text = Color::White();    // its title and subtitle
    Color panel{0.98f, 0.96f, 0.91f, 1};   // screen backgrounds, panels, the list
    Color button{0.93f, 0.89f, 0.8f, 1};   // buttons, toggles and list rows
    Color text = Color::Black();           // texts on panels and buttons
    Color light_text = Color::White();     // texts over pictures and veils
    Color mark{0.85f, 0.65f, 0.2f, 1};     // check marks and selection marks
    Color veil{0, 0, 0, 0.5f};             // what covers the screen behind a panel
    Color hotspot{1, 0.85f, 0.3f, 1};      // the panorama's hotspots
    bool operator==(const Colours&) const = default;
  } colours;
  struct FontSizes {
    int title = 56;
    // 16 points on a phone 360 points wide, the narrowest common one.
    int text = 48;
    int button = 48;
    bool operator==(const FontSizes&) const = default;
  } font_sizes;
  // Pixels of the 1080 × 1920 reference screen.
  struct Spacing {
    float margin = 90;          // left and right of the settings, game panels and answers
    float button_height = 140;  // text buttons, toggles and answers: 44 points and more
    float row_height = 140;     // the rows of the interest point list
    float gap = 20;             // between stacked buttons
    bool operator==(const Spacing&) const = default;
  } spacing;
  // Font files of the bundle, tried in this order before the built-in face, for letters it
  // lacks; the first one also gives the lines their height.
  std::vector<std::string> fonts;
  bool operator==(const BundleTheme&) const = default;
};

struct BundleMap {
  std::string picture;
  Vector2 focus = kCentredFocus;
  std::string progress_mark;
};

struct BundleFinalScene {
  std::string title_key;
  std::string text_key;
  std::string picture;
};

// The audio commentary of a content screen: one sound file of the bundle per language, in
// the order of BundleLanguages::versions.
struct BundleCommentary {
  std::vector<std::string> sounds;
};

struct BundleIntroduction {
  std::string description_key;
  std::string character;
  std::string background;
  Vector2 background_focus = kCentredFocus;
  std::optional<BundleCommentary> commentary;
};

struct BundleDocument {
  std::string description_key;
  std::string picture;
  std::optional<BundleCommentary> commentary;
};

// A point on the panorama, in degrees: yaw from the panorama's centre, positive to the right
// (-180..180); pitch above the horizon, positive upwards (-90..90).
struct BundleHotspot {
  std::string text_key;
  double yaw = 0;
  double pitch = 0;
};

struct BundlePanorama {
  std::string picture;  // equirectangular, twice as wide as high
  std::vector<BundleHotspot> hotspots;
  std::optional<BundleCommentary> commentary;
};

// The "parameters" of one game as its kind read them; each kind derives its own (see
// GameKind).
struct GameParameters {
  virtual ~GameParameters() = default;
};

struct BundleGame {
  std::string scene;
  std::string kind;
  // Null while the kind is unknown or its parameters could not be read.
  std::shared_ptr<const GameParameters> parameters;
};

struct BundleInterestPoint {
  std::int32_t number = 0;
  std::string name_key;
  std::string blazon;
  Vector2 map_position;  // pixels of the map picture, from its top-left corner
  // Each content may be left out: its button is hidden and it counts as done.
  std::optional<BundleIntroduction> introduction;
  std::optional<BundleDocument> document;
  std::optional<BundlePanorama> panorama;
  std::optional<BundleGame> game;
};

struct VisitBundle {
  int format = 1;
  BundleServer server;
  BundleLanguages languages;
  BundleSplash splash;
  BundleColours colours;
  BundleTheme theme;
  BundleMap map;
  std::string default_blazon;
  BundleFinalScene final_scene;
  std::vector<BundleInterestPoint> interest_points;  // in visit order
};

}  // namespace hv

#include "authoring/publishing/starter_bundle_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <system_error>

#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/demo_bundle.h"
#include "authoring/bundle/game_kind_guides.h"
#include "authoring/bundle/game_kinds.h"
#include "localisation/language_file_parser.h"
#include "platform/render/png_file.h"
#include "platform/storage/atomic_file.h"

namespace hv {
namespace {

using nlohmann::ordered_json;

struct Rgba {
  std::uint8_t r, g, b, a;
};

// A picture being drawn: RGBA rows from the top.
class Canvas {
 public:
  Canvas(int width, int height, Rgba fill)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

  void Fill(int x, int y, int w, int h, Rgba colour) {
    for (int row = std::max(0, y); row < std::min(height_, y + h); ++row) {
      for (int col = std::max(0, x); col < std::min(width_, x + w); ++col) {
        pixels_[static_cast<std::size_t>(row * width_ + col)] = colour;
      }
    }
  }
  // A frame `thickness` wide along the edges, so the picture's extent shows on the screen.
  void Frame(int thickness, Rgba colour) {
    Fill(0, 0, width_, thickness, colour);
    Fill(0, height_ - thickness, width_, thickness, colour);
    Fill(0, 0, thickness, height_, colour);
    Fill(width_ - thickness, 0, thickness, height_, colour);
  }
  void Ellipse(int cx, int cy, int rx, int ry, Rgba colour) {
    for (int row = cy - ry; row <= cy + ry; ++row) {
      for (int col = cx - rx; col <= cx + rx; ++col) {
        const double dx = static_cast<double>(col - cx) / rx;
        const double dy = static_cast<double>(row - cy) / ry;
        if (dx * dx + dy * dy <= 1) Fill(col, row, 1, 1, colour);
      }
    }
  }

  std::string Png() const {
    PixelImage image{width_, height_, {}};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels_.data());
    image.rgba.assign(bytes, bytes + pixels_.size() * sizeof(Rgba));
    // Rows of flat colour need no filter.
    return PngFile::Encode(image, PngFile::Filter::kNone);
  }

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

constexpr Rgba kPaper{0xEF, 0xE6, 0xD2, 0xFF};
constexpr Rgba kInk{0x8A, 0x6D, 0x4B, 0xFF};
constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kGold{0xD9, 0xA6, 0x33, 0xFF};

// Distinct fills, so that the pieces, cards and blazons of a game can be told apart.
constexpr Rgba kShades[] = {{0xC0, 0x5A, 0x4A, 0xFF}, {0x4A, 0x7A, 0xC0, 0xFF},
                            {0x5A, 0xA0, 0x5A, 0xFF}, {0xD9, 0xA6, 0x33, 0xFF},
                            {0x8A, 0x5A, 0xA0, 0xFF}, {0x40, 0xA0, 0xA0, 0xFF}};
Rgba Shade(std::size_t i) { return kShades[i % std::size(kShades)]; }

std::string Plain(int width, int height, Rgba fill = kPaper) {
  Canvas canvas(width, height, fill);
  canvas.Frame(std::max(2, std::min(width, height) / 40), kInk);
  return canvas.Png();
}

// A picture that is cropped to cover its area, with the part every screen shows framed: the
// crop is centred, so what matters belongs inside that frame.
std::string Covering(int width, int height, int safe_width, int safe_height) {
  Canvas canvas(width, height, kPaper);
  canvas.Frame(std::max(2, std::min(width, height) / 40), kInk);
  const int x = (width - safe_width) / 2, y = (height - safe_height) / 2;
  const int line = 6;
  canvas.Fill(x, y, safe_width, line, kGold);
  canvas.Fill(x, y + safe_height - line, safe_width, line, kGold);
  canvas.Fill(x, y, line, safe_height, kGold);
  canvas.Fill(x + safe_width - line, y, line, safe_height, kGold);
  return canvas.Png();
}

// Transparent around the figure, as a guide character must be.
std::string Character(int width, int height) {
  Canvas canvas(width, height, kClear);
  canvas.Ellipse(width / 2, height / 5, width / 5, height / 9, kInk);
  canvas.Fill(width / 4, height / 3, width / 2, height * 2 / 3, kInk);
  return canvas.Png();
}

// A line every 30 degrees of yaw and along the horizon, so the author sees where hotspots go.
std::string Panorama(int width, int height) {
  Canvas canvas(width, height, kPaper);
  for (int step = 0; step < 12; ++step) canvas.Fill(step * width / 12, 0, 3, height, kInk);
  canvas.Fill(0, height / 2 - 2, width, 4, kInk);
  return canvas.Png();
}

std::string Mark(int side, Rgba colour = kGold) {
  Canvas canvas(side, side, kClear);
  canvas.Ellipse(side / 2, side / 2, side / 2 - 1, side / 2 - 1, colour);
  return canvas.Png();
}

// A picture cut into rows x columns pieces, each of its own shade, so that a misplaced piece
// shows.
std::string Quarters(int width, int height, int rows, int columns) {
  Canvas canvas(width, height, kPaper);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const int x = c * width / columns, y = r * height / rows;
      canvas.Fill(x, y, width / columns, height / rows,
                  Shade(static_cast<std::size_t>(r * columns + c)));
      canvas.Ellipse(x + width / columns / 2, y + height / rows / 2, width / columns / 6,
                     width / columns / 6, kPaper);
    }
  }
  canvas.Frame(std::max(2, std::min(width, height) / 40), kInk);
  return canvas.Png();
}

// A digit drawn with seven bars; `strength` 0 to 1 from faint (changing) to full (at rest).
std::string Digit(int value, double strength) {
  constexpr int kWidth = 110, kHeight = 150, kBar = 14;
  // Bars a to g, clockwise from the top, then the middle.
  constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                           0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  Canvas canvas(kWidth, kHeight, kClear);
  const auto alpha = static_cast<std::uint8_t>(std::lround(255 * strength));
  const Rgba ink{kInk.r, kInk.g, kInk.b, alpha};
  const int left = 15, right = kWidth - 15 - kBar, top = 10, middle = kHeight / 2 - kBar / 2,
            bottom = kHeight - 10 - kBar, span = right - left + kBar;
  const unsigned char on = kSegments[value];
  if (on & 0x01) canvas.Fill(left, top, span, kBar, ink);
  if (on & 0x02) canvas.Fill(right, top, kBar, middle - top + kBar, ink);
  if (on & 0x04) canvas.Fill(right, middle, kBar, bottom - middle + kBar, ink);
  if (on & 0x08) canvas.Fill(left, bottom, span, kBar, ink);
  if (on & 0x10) canvas.Fill(left, middle, kBar, bottom - middle + kBar, ink);
  if (on & 0x20) canvas.Fill(left, top, kBar, middle - top + kBar, ink);
  if (on & 0x40) canvas.Fill(left, middle, span, kBar, ink);
  return canvas.Png();
}

// A decoration over the camera picture: opaque only where it decorates.
std::string Overlay(int width, int height, int style) {
  Canvas canvas(width, height, kClear);
  if (style == 0) {
    canvas.Frame(40, kGold);
  } else {
    canvas.Fill(0, 0, width, 120, Shade(1));
    canvas.Fill(0, height - 120, width, 120, Shade(1));
  }
  return canvas.Png();
}

std::string Tree(int width, int height) {
  Canvas canvas(width, height, kPaper);
  canvas.Ellipse(width / 2, height / 3, width / 3, height / 4, Shade(2));
  canvas.Fill(width / 2 - 40, height / 3, 80, height / 2, kInk);
  canvas.Fill(width / 4, height * 5 / 6, width / 2, 30, kInk);
  return canvas.Png();
}

// A bell's strike: a second of a decaying 440 Hz tone, as 16-bit mono WAV.
std::string BellSound() {
  constexpr int kRate = 16000;
  constexpr int kFrames = kRate;
  std::string out;
  auto put = [&out](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  out += "RIFF";
  put(36 + kFrames * 2, 4);
  out += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(kRate, 4);
  put(kRate * 2, 4);
  put(2, 2);
  put(16, 2);
  out += "data";
  put(kFrames * 2, 4);
  for (int i = 0; i < kFrames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double sample = std::sin(2 * 3.14159265358979 * 440 * t) * std::exp(-4 * t) * 0.6;
    put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(sample * 32767))), 2);
  }
  return out;
}

// A key of the visit's own, with what to write in it.
struct VisitKey {
  std::string key;
  std::string french;
  std::string english;
};

// One interest point's game: its parameters, the keys and files they name.
struct StarterGame {
  ordered_json parameters;
  std::vector<VisitKey> keys;
  std::vector<StarterBundleWriter::File> files;
};

// The pictures' sizes come from the kinds' guides, so that the placeholders show what the
// docs say to draw.
GamePictureSize SizeOf(std::string_view kind, std::string_view member) {
  if (const GameKindGuide* guide = GameKindGuides::Find(kind)) {
    for (const GamePictureSize& size : guide->pictures) {
      if (size.member == member) return size;
    }
  }
  return {member, 256, 256};
}

StarterGame Game(std::string_view kind, const std::string& p) {
  StarterGame game;
  auto key = [&game, &p](const std::string& name, std::string french, std::string english) {
    game.keys.push_back({p + "_" + name, std::move(french), std::move(english)});
    return p + "_" + name;
  };
  auto picture = [&game, &p](const std::string& name, std::string bytes) {
    std::string path = "pictures/games/" + p + "/" + name + ".png";
    game.files.push_back({path, std::move(bytes)});
    return path;
  };
  const std::string intro =
      key(std::string(kind) + "_intro", "Présentation du jeu.", "What the game is about.");
  const std::string end =
      key(std::string(kind) + "_end", "Bravo, le jeu est gagné !", "Well done, you won!");
  auto fail = [&] {
    return key(std::string(kind) + "_fail", "Ce n'est pas encore ça : réessayez.",
               "Not quite: try again.");
  };
  if (kind == "quiz") {
    game.parameters = {
        {"introduction_key", intro},
        {"question_key", key("quiz_question", "Question du quiz ?", "The quiz's question?")},
        {"answer_keys",
         {key("quiz_answer1", "Première réponse", "First answer"),
          key("quiz_answer2", "Deuxième réponse (la bonne)", "Second answer (the right one)"),
          key("quiz_answer3", "Troisième réponse", "Third answer")}},
        {"correct", 1},
        {"fail_key", fail()},
        {"end_key", end}};
  } else if (kind == "memory") {
    const GamePictureSize card = SizeOf(kind, "pairs");
    ordered_json pairs = ordered_json::array();
    for (int i = 0; i < 3; ++i) {
      Canvas face(card.width, card.height, kPaper);
      face.Ellipse(card.width / 2, card.height / 2, card.width / 3, card.width / 3,
                   Shade(static_cast<std::size_t>(i)));
      face.Frame(6, kInk);
      pairs.push_back(picture("pair" + std::to_string(i + 1), face.Png()));
    }
    const GamePictureSize back = SizeOf(kind, "card_back");
    ordered_json digits = ordered_json::array();
    for (int d = 0; d < 10; ++d) {
      ordered_json frames = ordered_json::array();
      for (int f = 0; f < 3; ++f) {
        frames.push_back(picture("digit" + std::to_string(d) + "_" + std::to_string(f),
                                 Digit(d, f == 2 ? 1.0 : 0.3 + 0.3 * f)));
      }
      digits.push_back(frames);
    }
    game.parameters = {{"introduction_key", intro},
                       {"fail_key", fail()},
                       {"end_key", end},
                       {"pairs", pairs},
                       {"card_back", picture("back", Plain(back.width, back.height, kInk))},
                       {"columns", 3},
                       {"time_limit", 120},
                       {"digits", digits}};
  } else if (kind == "bell") {
    const GamePictureSize note = SizeOf(kind, "notes");
    const std::string note_path = picture("note", Mark(note.width, kPaper));
    game.files.push_back({"sounds/" + p + "_bell.wav", BellSound()});
    game.parameters = {{"introduction_key", intro},
                       {"end_key", end},
                       {"swipe_key", key("bell_swipe", "Mode glissé", "Swipe mode")},
                       {"restart_key", key("bell_restart", "Recommencer", "Start again")},
                       {"sound", "sounds/" + p + "_bell.wav"},
                       {"force_per_pixel", 0.002},
                       {"notes", {note_path, note_path, note_path, note_path}},
                       {"note_colour", "#5A4A3A80"},
                       {"rung_colour", "#E2B33CFF"}};
  } else if (kind == "blazons") {
    const GamePictureSize size = SizeOf(kind, "blazons[b].picture");
    ordered_json blazons = ordered_json::array();
    for (int b = 0; b < 3; ++b) {
      ordered_json blazon = {
          {"picture", picture("blazon" + std::to_string(b + 1),
                              Plain(size.width, size.height, Shade(static_cast<std::size_t>(b))))}};
      if (b > 0) {
        blazon["fail_key"] = key("blazons_fail" + std::to_string(b + 1),
                                 "Pourquoi ce n'est pas ce blason.", "Why it is not this blazon.");
      }
      blazons.push_back(blazon);
    }
    game.parameters = {{"introduction_key", intro},
                       {"end_key", end},
                       {"validate_key", key("blazons_validate", "Celui-ci", "This one")},
                       {"blazons", blazons},
                       {"correct", 0},
                       {"disabled_colour", "#6E6E6EFF"},
                       {"disabled_metallic", 0.05}};
  } else if (kind == "selfie") {
    const GamePictureSize size = SizeOf(kind, "overlays");
    game.parameters = {{"introduction_key", intro},
                       {"end_key", end},
                       {"switch_key", key("selfie_switch", "Changer de caméra", "Switch camera")},
                       {"shutter_key", key("selfie_shutter", "Prendre la photo", "Take the photo")},
                       {"share_key", key("selfie_share", "Partager", "Share")},
                       {"save_key", key("selfie_save", "Enregistrer", "Save")},
                       {"close_key", key("selfie_close", "Fermer", "Close")},
                       {"saved_key", key("selfie_saved", "Photo enregistrée", "Photo saved")},
                       {"overlays",
                        {picture("overlay1", Overlay(size.width, size.height, 0)),
                         picture("overlay2", Overlay(size.width, size.height, 1))}}};
  } else if (kind == "puzzle") {
    const GamePictureSize size = SizeOf(kind, "picture");
    game.parameters = {{"introduction_key", intro},
                       {"fail_key", fail()},
                       {"end_key", end},
                       {"picture", picture("picture", Quarters(size.width, size.height, 2, 3))},
                       {"rows", 2},
                       {"columns", 3}};
  } else if (kind == "word_search") {
    game.parameters = {{"introduction_key", intro},
                       {"end_key", end},
                       {"grid", {"TOWER", "GATES", "WALLS", "BELLS"}},
                       {"words", {"TOWER", "GATE", "WALL", "BELL"}}};
  } else if (kind == "tree") {
    const GamePictureSize size = SizeOf(kind, "picture");
    const GamePictureSize mark = SizeOf(kind, "right_mark");
    const std::string words[] = {key("tree_word1", "Feuilles", "Leaves"),
                                 key("tree_word2", "Tronc", "Trunk"),
                                 key("tree_word3", "Racines", "Roots"),
                                 key("tree_word4", "Pierre (un leurre)", "Stone (a decoy)")};
    game.parameters = {
        {"introduction_key", intro},
        {"end_key", end},
        {"picture", picture("tree", Tree(size.width, size.height))},
        {"right_mark", picture("right", Mark(mark.width, Shade(2)))},
        {"wrong_mark", picture("wrong", Mark(mark.width, Shade(0)))},
        {"words", words},
        {"slots",
         {{{"position", {size.width / 2, size.height / 4}}, {"word", words[0]}},
          {{"position", {size.width / 2, size.height * 3 / 5}}, {"word", words[1]}},
          {{"position", {size.width / 2, size.height * 9 / 10}}, {"word", words[2]}}}}};
  }
  return game;
}

// A place on the map for the point at `index`, three to a row.
ordered_json MapPosition(std::size_t index, std::size_t count) {
  if (count == 1) return {540, 860};
  const auto column = static_cast<int>(index % 3), row = static_cast<int>(index / 3);
  return {200 + column * 340, 250 + row * 420};
}

struct Starter {
  ordered_json visit;
  std::vector<VisitKey> keys;
  std::vector<StarterBundleWriter::File> files;
  std::string walk;
};

std::string Scene(std::string_view kind) {
  const GameKindGuide* guide = GameKindGuides::Find(kind);
  return guide ? std::string(guide->starter_scene) : std::string(kind);
}

Starter Make(const std::vector<std::string>& kinds) {
  Starter starter;
  starter.keys = {
      {"final_title", "Titre de la scène finale", "Title of the final scene"},
      {"final_text", "Texte de la scène finale, montré quand tous les jeux sont gagnés.",
       "Text of the final scene, shown once every game is won."},
  };
  starter.walk =
      "# Wins every game of the starter: visit run --bundle DIR --script DIR/walk.script\n"
      "# The splash shows for 1.5 s and fades in 0.5 s.\n"
      "wait 2.5\n";
  ordered_json points = ordered_json::array();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const std::string& kind = kinds[i];
    const std::string p = "ip" + std::to_string(i + 1);
    const std::string scene = Scene(kind);
    StarterGame game = Game(kind, p);
    starter.keys.push_back({p + "_name", "Nom du point d'intérêt", "Name of the interest point"});
    starter.keys.push_back({p + "_intro",
                            "Texte du guide qui accueille le visiteur à ce point "
                            "d'intérêt.",
                            "The guide's welcome to the visitor at this interest point."});
    ordered_json point = {
        {"number", i + 1},
        {"name_key", p + "_name"},
        {"blazon", "pictures/blazons/" + p + ".png"},
        {"map_position", MapPosition(i, kinds.size())},
        {"introduction",
         {{"description_key", p + "_intro"},
          {"character", "pictures/characters/" + p + ".png"},
          {"background", "pictures/backgrounds/" + p + ".png"}}},
    };
    starter.files.push_back({"pictures/blazons/" + p + ".png", Plain(110, 110)});
    starter.files.push_back({"pictures/characters/" + p + ".png", Character(440, 800)});
    starter.files.push_back(
        {"pictures/backgrounds/" + p + ".png", Covering(1080, 2100, 1080, 1500)});
    // The first point shows every content, to copy from.
    if (i == 0) {
      starter.keys.push_back({p + "_document",
                              "Texte long du document, qui défile sous son "
                              "image.",
                              "The document's long text, scrolling below its picture."});
      starter.keys.push_back(
          {p + "_hotspot", "Texte du repère du panorama.", "Text of the panorama's marker."});
      point["document"] = {{"description_key", p + "_document"},
                           {"picture", "pictures/documents/" + p + ".png"}};
      point["panorama"] = {
          {"picture", "pictures/panoramas/" + p + ".png"},
          {"hotspots", {{{"text_key", p + "_hotspot"}, {"yaw", 0}, {"pitch", 10}}}}};
      starter.files.push_back({"pictures/documents/" + p + ".png", Plain(900, 660)});
      starter.files.push_back({"pictures/panoramas/" + p + ".png", Panorama(2048, 1024)});
    }
    point["game"] = {{"scene", scene}, {"kind", kind}, {"parameters", game.parameters}};
    points.push_back(point);
    starter.keys.insert(starter.keys.end(), game.keys.begin(), game.keys.end());
    starter.files.insert(starter.files.end(), game.files.begin(), game.files.end());

    const GameKindGuide* guide = GameKindGuides::Find(kind);
    starter.walk += "\n# Interest point " + std::to_string(i + 1) + ": its " + kind +
                    ", opened from the map.\n"
                    "tap \"" +
                    std::to_string(i + 1) +
                    "\"\n"
                    "frames 2\n"
                    "tap InterestPoint:InterestPoint/Screen/Game\n"
                    "frames 4\n" +
                    (guide ? guide->WinningScript(scene) : std::string()) +
                    "state\n"
                    "tap Header:Header/Bar/Back\n"
                    "frames 2\n";
  }
  starter.walk += "\n# Every game won: the map, then the final scene's state.\nshow\nstate\n";
  starter.visit = {
      {"format", 1},
      {"server",
       {{"address", "http://127.0.0.1:8080/"},
        {"connect_timeout_seconds", 10},
        {"total_timeout_seconds", 30}}},
      {"languages",
       {{"directory", "Languages/"},
        {"initial", "french"},
        {"versions", {{"french", 1}, {"english", 1}}}}},
      {"splash", {{"picture", "pictures/splash.png"}, {"display_time", 1.5}, {"fade_time", 0.5}}},
      {"colours",
       {{"active_button", "#D9A441"},
        {"visited_button", "#6E9E6A"},
        {"default_button", "#F2EBDC"}}},
      {"map", {{"picture", "pictures/map.png"}, {"progress_mark", "pictures/progress.png"}}},
      {"interest_point_list", {{"default_blazon", "pictures/blazons/default.png"}}},
      {"final_scene",
       {{"title_key", "final_title"},
        {"text_key", "final_text"},
        {"picture", "pictures/final.png"}}},
      {"interest_points", points},
  };
  return starter;
}

// Every app key with the demo's text in `language`, then the visit's keys.
std::string LanguageFile(std::string_view language, const std::vector<VisitKey>& keys) {
  const std::string demo_path =
      BundleChecker::LanguageFilePath(BundleLoader::Load(DemoBundleFiles()).bundle, language);
  const LanguageFileParser::Result demo = LanguageFileParser::Parse(
      DemoBundleFiles().Read(demo_path).value_or(""), LanguageFileParser::LineEnds::kCrLfOrLf);
  const bool french = language == "french";
  std::string out = french ? "# Les textes de l'application ; changez-les à votre guise.\n"
                           : "# The app's own texts; change them as you like.\n";
  for (std::string_view key : AppTextKeys::All()) {
    auto it = demo.texts.find(std::string(key));
    out += std::string(key) + "=" +
           (it != demo.texts.end() && !it->second.empty() ? std::string(it->second)
                                                          : std::string(key)) +
           "\n";
  }
  out += french ? "\n# Les textes de la visite : remplacez chacun par le vôtre.\n"
                : "\n# The visit's own texts: replace each with yours.\n";
  for (const VisitKey& key : keys)
    out += key.key + "=" + (french ? key.french : key.english) + "\n";
  return out;
}

}  // namespace

std::string StarterBundleWriter::KindsProblem(const std::vector<std::string>& kinds) {
  if (kinds.empty()) return "names no game kind; give one or more of " + GameKinds::Names();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (GameKinds::Find(kinds[i]) == nullptr || GameKindGuides::Find(kinds[i]) == nullptr) {
      return "\"" + kinds[i] + "\" is not a known game kind (" + GameKinds::Names() + ")";
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (kinds[j] == kinds[i]) return "names \"" + kinds[i] + "\" twice";
    }
  }
  return {};
}

std::vector<std::string> StarterBundleWriter::AllKinds() {
  std::vector<std::string> kinds;
  for (const GameKind* kind : GameKinds::All()) kinds.emplace_back(kind->Name());
  return kinds;
}

std::vector<StarterBundleWriter::File> StarterBundleWriter::Files(
    const std::vector<std::string>& kinds) {
  const Starter starter = Make(kinds);
  // Sizes of the areas the screens give each picture, on the 1080 x 1920 reference screen;
  // a covering picture is larger, for the tallest and widest screens.
  std::vector<File> files = {
      {"visit.json", starter.visit.dump(2) + "\n"},
      {"walk.script", starter.walk},
      {"resources/Languages/french.txt", LanguageFile("french", starter.keys)},
      {"resources/Languages/english.txt", LanguageFile("english", starter.keys)},
      {"pictures/splash.png", Covering(1440, 2560, 1080, 1920)},
      {"pictures/map.png", Plain(1080, 1720)},
      {"pictures/progress.png", Mark(140)},
      {"pictures/final.png", Plain(900, 800)},
      {"pictures/blazons/default.png", Plain(110, 110, {0xC8, 0xC8, 0xC8, 0xFF})},
  };
  files.insert(files.end(), starter.files.begin(), starter.files.end());
  return files;
}

Status StarterBundleWriter::Write(const std::filesystem::path& folder,
                                  const std::vector<std::string>& kinds) {
  if (std::string problem = KindsProblem(kinds); !problem.empty()) {
    return Status::Failure("the list of game kinds " + problem);
  }
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::exists(folder, error) &&
      (!fs::is_directory(folder, error) || !fs::is_empty(folder, error))) {
    return Status::Failure(folder.string() +
                           " already exists and is not an empty folder; a new visit "
                           "starts in a new folder");
  }
  fs::create_directories(folder, error);
  if (error) return Status::Failure(folder.string() + ": cannot be made: " + error.message());
  for (const File& file : Files(kinds)) {
    const fs::path target = folder / fs::path(file.path);
    fs::create_directories(target.parent_path(), error);
    if (error) {
      return Status::Failure(target.parent_path().string() +
                             ": cannot be made: " + error.message());
    }
    if (Status written = AtomicFile::Write(target, file.bytes); !written) return written;
  }
  return Status::Ok();
}

}  // namespace hv

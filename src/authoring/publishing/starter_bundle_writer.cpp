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
#include "localisation/language_file_parser.h"
#include "platform/storage/atomic_file.h"

// The one translation unit of the authoring library that encodes PNG files; kept static so it
// cannot clash with another copy of the encoder.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wcast-qual"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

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
    // Rows of flat colour need no filter, and trying all five for each row costs the most.
    stbi_write_force_png_filter = 0;
    std::string out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
          static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                     static_cast<std::size_t>(size));
        },
        &out, width_, height_, 4, pixels_.data(), width_ * 4);
    return out;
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

std::string Plain(int width, int height, Rgba fill = kPaper) {
  Canvas canvas(width, height, fill);
  canvas.Frame(std::max(2, std::min(width, height) / 40), kInk);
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

std::string Mark(int side) {
  Canvas canvas(side, side, kClear);
  canvas.Ellipse(side / 2, side / 2, side / 2 - 1, side / 2 - 1, {0xD9, 0xA6, 0x33, 0xFF});
  return canvas.Png();
}

// The visit's own keys, with what to write in each.
struct VisitKey {
  const char* key;
  const char* french;
  const char* english;
};
constexpr VisitKey kVisitKeys[] = {
    {"final_title", "Titre de la scène finale", "Title of the final scene"},
    {"final_text", "Texte de la scène finale, montré quand tous les jeux sont gagnés.",
     "Text of the final scene, shown once every game is won."},
    {"ip1_name", "Nom du point d'intérêt", "Name of the interest point"},
    {"ip1_intro", "Texte du guide qui accueille le visiteur à ce point d'intérêt.",
     "The guide's welcome to the visitor at this interest point."},
    {"ip1_document", "Texte long du document, qui défile sous son image.",
     "The document's long text, scrolling below its picture."},
    {"ip1_hotspot", "Texte du repère du panorama.", "Text of the panorama's marker."},
    {"ip1_quiz_intro", "Présentation du quiz.", "What the quiz is about."},
    {"ip1_quiz_question", "Question du quiz ?", "The quiz's question?"},
    {"ip1_quiz_answer1", "Première réponse", "First answer"},
    {"ip1_quiz_answer2", "Deuxième réponse (la bonne)", "Second answer (the right one)"},
    {"ip1_quiz_answer3", "Troisième réponse", "Third answer"},
    {"ip1_quiz_fail", "Ce n'est pas la bonne réponse : réessayez.",
     "That is not the right answer: try again."},
    {"ip1_quiz_end", "Bravo, c'est la bonne réponse !", "Well done, that is the right answer!"},
};

ordered_json VisitJson() {
  ordered_json point = {
      {"number", 1},
      {"name_key", "ip1_name"},
      {"blazon", "pictures/blazons/ip1.png"},
      {"map_position", {540, 860}},
      {"introduction",
       {{"description_key", "ip1_intro"},
        {"character", "pictures/characters/ip1.png"},
        {"background", "pictures/backgrounds/ip1.png"}}},
      {"document",
       {{"description_key", "ip1_document"}, {"picture", "pictures/documents/ip1.png"}}},
      {"panorama",
       {{"picture", "pictures/panoramas/ip1.png"},
        {"hotspots", {{{"text_key", "ip1_hotspot"}, {"yaw", 0}, {"pitch", 10}}}}}},
      {"game",
       {{"scene", "Quiz 1"},
        {"kind", "quiz"},
        {"parameters",
         {{"introduction_key", "ip1_quiz_intro"},
          {"question_key", "ip1_quiz_question"},
          {"answer_keys", {"ip1_quiz_answer1", "ip1_quiz_answer2", "ip1_quiz_answer3"}},
          {"correct", 1},
          {"fail_key", "ip1_quiz_fail"},
          {"end_key", "ip1_quiz_end"}}}}},
  };
  return {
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
      {"interest_points", ordered_json::array({point})},
  };
}

// Every app key with the demo's text in `language`, then the visit's keys.
std::string LanguageFile(std::string_view language) {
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
  for (const VisitKey& key : kVisitKeys) {
    out += std::string(key.key) + "=" + (french ? key.french : key.english) + "\n";
  }
  return out;
}

}  // namespace

std::vector<StarterBundleWriter::File> StarterBundleWriter::Files() {
  // Sizes of the areas the screens give each picture, on the 1080 x 1920 reference screen.
  return {
      {"visit.json", VisitJson().dump(2) + "\n"},
      {"resources/Languages/french.txt", LanguageFile("french")},
      {"resources/Languages/english.txt", LanguageFile("english")},
      {"pictures/splash.png", Plain(1080, 1920)},
      {"pictures/map.png", Plain(1080, 1720)},
      {"pictures/progress.png", Mark(128)},
      {"pictures/final.png", Plain(900, 800)},
      {"pictures/blazons/default.png", Plain(112, 112, {0xC8, 0xC8, 0xC8, 0xFF})},
      {"pictures/blazons/ip1.png", Plain(112, 112)},
      {"pictures/characters/ip1.png", Character(440, 800)},
      {"pictures/backgrounds/ip1.png", Plain(1080, 1500)},
      {"pictures/documents/ip1.png", Plain(900, 660)},
      {"pictures/panoramas/ip1.png", Panorama(2048, 1024)},
  };
}

StorageResult StarterBundleWriter::Write(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::exists(folder, error) &&
      (!fs::is_directory(folder, error) || !fs::is_empty(folder, error))) {
    return StorageResult::Failure(folder.string() +
                                  " already exists and is not an empty folder; a new visit "
                                  "starts in a new folder");
  }
  fs::create_directories(folder, error);
  if (error)
    return StorageResult::Failure(folder.string() + ": cannot be made: " + error.message());
  for (const File& file : Files()) {
    const fs::path target = folder / fs::path(file.path);
    fs::create_directories(target.parent_path(), error);
    if (error) {
      return StorageResult::Failure(target.parent_path().string() +
                                    ": cannot be made: " + error.message());
    }
    if (StorageResult written = AtomicFile::Write(target, file.bytes); !written) return written;
  }
  return StorageResult::Ok();
}

}  // namespace hv

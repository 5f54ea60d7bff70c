#include "authoring/bundle_fixture.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <vector>

#include "authoring/bundle/app_text_keys.h"
#include "platform/render/png_file.h"

namespace hv::test {

// mkdtemp replaces the six X characters in place with a unique ending and creates the folder, so
// the pattern has to be a writable string, and path_ can be set only after the call.
TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "hv-bundle-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // The error_code overload reports a failed removal instead of throwing, since an exception
  // leaving a destructor would end the test program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TemporaryFolder::Write(const std::string& relative, const std::string& bytes) const {
  const std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  // Opening for output empties an existing file, so a second Write to the same path replaces it.
  // Binary mode keeps line ends as given.
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

std::string SmallBundle::Wave(std::uint16_t format) {
  auto u16 = [](std::uint16_t v) {
    return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  };
  // WAV numbers are little-endian, so the low half goes first: 8000, or 0x1F40, becomes the bytes
  // 40 1F 00 00.
  auto u32 = [&](std::uint32_t v) {
    return u16(static_cast<std::uint16_t>(v & 0xffff)) + u16(static_cast<std::uint16_t>(v >> 16));
  };
  // Format 1 gets 16-bit samples and thus two data bytes; other values get 8 bits and one byte.
  // For format 1 the byte rate is 8000 * 16 / 8 = 16000 and the body is 38 bytes long, which is
  // the size written after RIFF.
  const std::uint16_t bits = format == 1 ? 16 : 8;
  const std::string data(bits / 8, '\x10');
  const std::string body = "WAVEfmt " + u32(16) + u16(format) + u16(1) + u32(8000) +
                           u32(8000u * bits / 8) + u16(bits / 8) + u16(bits) + "data" +
                           u32(static_cast<std::uint32_t>(data.size())) + data;
  return "RIFF" + u32(static_cast<std::uint32_t>(body.size())) + body;
}

std::string SmallBundle::Png(int width, int height) {
  PixelImage image{width, height, {}};
  image.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0x80);
  for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) image.rgba[alpha] = 0xff;
  return PngFile::Encode(image);
}

std::string SmallBundle::TransparentPng(int width, int height) {
  PixelImage image{width, height, {}};
  image.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0x80);
  for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 8) image.rgba[alpha] = 0;
  return PngFile::Encode(image);
}

SmallBundle::SmallBundle() {
  visit_ = nlohmann::json::parse(R"({
    "format": 1,
    "server": { "address": "http://127.0.0.1:8080/" },
    "languages": { "directory": "Languages/", "initial": "french",
                   "versions": { "french": 2, "english": 3 } },
    "splash": { "picture": "pictures/splash.png", "display_time": 1, "fade_time": 0.5 },
    "colours": { "active_button": "#FF0000", "visited_button": "#00FF0080",
                 "default_button": "#FFFFFFFF" },
    "map": { "picture": "pictures/map.png", "progress_mark": "pictures/mark.png" },
    "interest_point_list": { "default_blazon": "pictures/default.png" },
    "final_scene": { "title_key": "final_title", "text_key": "final_text",
                     "picture": "pictures/final.png" },
    "interest_points": [ {
      "number": 1, "name_key": "p1_name", "blazon": "pictures/blazon.png",
      "map_position": [10, 20],
      "introduction": { "description_key": "p1_intro", "character": "pictures/character.png",
                        "background": "pictures/background.png" },
      "document": { "description_key": "p1_document", "picture": "pictures/document.png" },
      "panorama": { "picture": "pictures/panorama.png",
                    "hotspots": [ { "text_key": "p1_spot", "yaw": 10, "pitch": -5 } ] },
      "game": { "scene": "Quiz One", "kind": "quiz", "parameters": {
        "introduction_key": "p1_quiz_intro", "question_key": "p1_quiz_question",
        "answer_keys": ["p1_a", "p1_b"], "correct": 1,
        "fail_key": "p1_quiz_fail", "end_key": "p1_quiz_end" } }
    } ]
  })");
  // These repeat the text keys named in the JSON above, apart from the two answers added below. A
  // key added there needs its text here too.
  const char* bundle_keys[] = {"final_title",  "final_text", "p1_name",       "p1_intro",
                               "p1_document",  "p1_spot",    "p1_quiz_intro", "p1_quiz_question",
                               "p1_quiz_fail", "p1_quiz_end"};
  for (std::string_view key : AppTextKeys::All()) {
    french_ += std::string(key) + "=texte " + std::string(key) + "\n";
    english_ += std::string(key) + "=text " + std::string(key) + "\n";
  }
  for (const char* key : bundle_keys) {
    french_ += std::string(key) + "=texte\n";
    english_ += std::string(key) + "=text\n";
  }
  // Answers that read apart, as a quiz's must.
  french_ += "p1_a=Oui\np1_b=Non\n";
  english_ += "p1_a=Yes\np1_b=No\n";
}

void SmallBundle::AddLanguage(const std::string& name, const std::string& word) {
  visit_["languages"]["versions"][name] = 1;
  // Every file labels every language's button.
  const std::string label = "settings_" + name + "=" + word + "\n";
  french_ += label;
  english_ += label;
  for (auto& [other, text] : more_languages_) text += label;
  std::string& file = more_languages_[name];
  file.clear();
  std::string_view lines = english_;
  while (!lines.empty()) {
    const std::size_t end = lines.find('\n');
    const std::string_view line = lines.substr(0, end);
    lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    file += std::string(line.substr(0, equals + 1)) + word + " " +
            std::string(line.substr(equals + 1)) + "\n";
  }
}

void SmallBundle::WriteTo(const TemporaryFolder& folder) const {
  folder.Write("visit.json", visit_.dump(2));
  folder.Write("resources/Languages/french.txt", french_);
  folder.Write("resources/Languages/english.txt", english_);
  for (const auto& [name, text] : more_languages_) {
    folder.Write("resources/Languages/" + name + ".txt", text);
  }
  for (const auto& [path, bytes] : files_) folder.Write(path, bytes);
  for (const char* picture :
       {"splash", "mark", "default", "final", "blazon", "background", "document"}) {
    folder.Write(std::string("pictures/") + picture + ".png", Png(4, 4));
  }
  folder.Write("pictures/character.png", TransparentPng(4, 4));
  folder.Write("pictures/map.png", Png(40, 60));
  folder.Write("pictures/panorama.png", Png(16, 8));
}

std::string Describe(const BundleProblems& problems) {
  std::string text;
  for (const BundleProblem& problem : problems) text += problem.ToString() + "\n";
  return text;
}

}  // namespace hv::test

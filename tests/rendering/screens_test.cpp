// Every screen of the demo drawn offscreen at four screen shapes and compared with reviewed
// reference pictures in tests/rendering/references/<shape>/. One in-process run per shape walks
// screens.script and takes a screenshot at each of its `screenshot NAME` lines.
//
// The pictures are drawn at the shape's real size and compared, and kept, at a quarter of it
// (each reference pixel is the mean of 4 × 4 screen pixels): that keeps the references small and
// smooths away the last-bit differences between Mesa versions. A screen fails when more than
// kShareTolerance of its pixels differ by more than kPixelTolerance in a channel; it then leaves
// its actual picture and a difference picture under the build folder and prints their paths.
//
// HV_REDRAW_REFERENCES=1 (`./run references`) writes the references again instead of comparing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "authoring/bundle/picture_decoder.h"
#include "authoring/bundle_fixture.h"
#include "e2e/in_process_run.h"
#include "platform/render/png_file.h"

namespace hv::test {
namespace {

constexpr int kReduction = 4;
// Of 255, in any channel of a reduced pixel.
constexpr int kPixelTolerance = 24;
// The share of a screen's reduced pixels that may pass kPixelTolerance: some 130 reduced pixels
// of a 1080 × 1920 screen, a patch of 45 × 45 screen pixels. A hotspot marker is four times that.
constexpr double kShareTolerance = 0.001;

struct Shape {
  const char* name;  // the references' folder
  int width, height;
};
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

const Shape kShapes[] = {
    {"1080x1920", 1080, 1920},  // the layout's own shape
    {"1080x2340", 1080, 2340},  // a 9:19.5 phone
    {"1536x2048", 1536, 2048},  // a 4:3 tablet, upright as the visit is laid out
    {"2532x1170", 2532, 1170},  // a 390 × 844 phone held sideways, at three pixels a point
};

std::filesystem::path RenderingTestFolder() { return HV_RENDERING_TEST_DIR; }

bool Redrawing() {
  const char* redraw = std::getenv("HV_REDRAW_REFERENCES");
  return redraw != nullptr && std::string(redraw) == "1";
}

// Where a failing screen leaves its pictures: the build folder, beside the test's output.
std::filesystem::path DifferencesFolder(const Shape& shape) {
  const char* binary_dir = std::getenv("HV_TEST_BINARY_DIR");
  return std::filesystem::absolute(binary_dir != nullptr ? binary_dir : ".") /
         "screen-differences" / shape.name;
}

// The script with each `screenshot NAME` turned into a screenshot into `folder`, and the names in
// their order.
std::string ScriptInto(const std::filesystem::path& folder, std::vector<std::string>& names) {
  std::istringstream in(ReadFileBytes(RenderingTestFolder() / "screens.script"));
  std::ostringstream out;
  const std::string keyword = "screenshot ";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(keyword, 0) == 0) {
      const std::string name = line.substr(keyword.size());
      names.push_back(name);
      out << "screenshot '" << (folder / (name + ".png")).string() << "'\n";
    } else {
      out << line << "\n";
    }
  }
  return out.str();
}

std::optional<DecodedPicture> ReadPicture(const std::filesystem::path& file, std::string& error) {
  if (!std::filesystem::exists(file)) {
    error = "no such file";
    return std::nullopt;
  }
  return PictureDecoder::Decode(ReadFileBytes(file), error);
}

// Each pixel the mean of a kReduction-square block; a last partial row or column is dropped.
PixelImage Reduce(const DecodedPicture& picture) {
  PixelImage out;
  out.width = picture.width / kReduction;
  out.height = picture.height / kReduction;
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int dy = 0; dy < kReduction; ++dy) {
          for (int dx = 0; dx < kReduction; ++dx) {
            const std::size_t i = (static_cast<std::size_t>(y * kReduction + dy) * picture.width +
                                   static_cast<std::size_t>(x * kReduction + dx)) *
                                      4 +
                                  static_cast<std::size_t>(c);
            sum += picture.rgba[i];
          }
        }
        out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4 + c] = static_cast<std::uint8_t>(
            (sum + kReduction * kReduction / 2) / (kReduction * kReduction));
      }
    }
  }
  return out;
}

struct Comparison {
  double share = 1;  // of the pixels beyond kPixelTolerance
  int largest = 0;   // the largest difference in a channel
  // The reference in faint grey, the pixels beyond the tolerance in red and those within it but
  // not equal in blue, so that a change shows where it lies and how far it reaches.
  PixelImage difference;
};

Comparison Compare(const DecodedPicture& reference, const PixelImage& actual) {
  Comparison result;
  PixelImage& diff = result.difference;
  diff.width = actual.width;
  diff.height = actual.height;
  diff.rgba.assign(actual.rgba.size(), 255);
  std::size_t beyond = 0;
  for (std::size_t i = 0; i < actual.rgba.size(); i += 4) {
    int largest = 0;
    for (std::size_t c = 0; c < 3; ++c) {
      largest = std::max(largest, std::abs(reference.rgba[i + c] - actual.rgba[i + c]));
    }
    result.largest = std::max(result.largest, largest);
    const int grey =
        (reference.rgba[i] * 3 + reference.rgba[i + 1] * 6 + reference.rgba[i + 2]) / 10;
    const auto faint = static_cast<std::uint8_t>(200 + grey * 55 / 255);
    diff.rgba[i] = diff.rgba[i + 1] = diff.rgba[i + 2] = faint;
    if (largest > kPixelTolerance) {
      ++beyond;
      diff.rgba[i] = 255;
      diff.rgba[i + 1] = diff.rgba[i + 2] = 0;
    } else if (largest > 0) {
      diff.rgba[i] = diff.rgba[i + 1] = 120;
      diff.rgba[i + 2] = 255;
    }
  }
  result.share = static_cast<double>(beyond) / static_cast<double>(actual.rgba.size() / 4);
  return result;
}

void WriteOrFail(const std::filesystem::path& file, const PixelImage& picture) {
  const Status written = PngFile::Write(file.string(), picture);
  EXPECT_TRUE(written.ok()) << file << ": " << written.error();
}

class ScreensTest : public ::testing::TestWithParam<Shape> {};

TEST_P(ScreensTest, EveryScreenOfTheDemoLooksAsItsReviewedReference) {
  const Shape shape = GetParam();
  TemporaryFolder data, shots;
  std::vector<std::string> names;
  const std::string script = ScriptInto(shots.path(), names);
  ASSERT_FALSE(names.empty()) << "screens.script takes no screenshot";

  RunOptions options;
  options.data = data.path().string();
  options.screen_width = shape.width;
  options.screen_height = shape.height;
  {
    InProcessRun run(options);
    ASSERT_TRUE(run.started()) << run.Transcript();
    run.Do(script);
  }

  const std::filesystem::path references = RenderingTestFolder() / "references" / shape.name;
  const std::filesystem::path differences = DifferencesFolder(shape);
  if (Redrawing()) {
    std::filesystem::remove_all(references);
    std::filesystem::create_directories(references);
  }
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::string error;
    const std::optional<DecodedPicture> shot = ReadPicture(shots.path() / (name + ".png"), error);
    if (!shot) {
      ADD_FAILURE() << "the screenshot was not drawn: " << error;
      continue;
    }
    ASSERT_EQ(shot->width, shape.width);
    ASSERT_EQ(shot->height, shape.height);
    const PixelImage actual = Reduce(*shot);
    const std::filesystem::path reference_file = references / (name + ".png");
    if (Redrawing()) {
      WriteOrFail(reference_file, actual);
      continue;
    }
    const std::optional<DecodedPicture> reference = ReadPicture(reference_file, error);
    const bool same_size =
        reference && reference->width == actual.width && reference->height == actual.height;
    Comparison comparison;
    if (same_size) comparison = Compare(*reference, actual);
    if (same_size && comparison.share <= kShareTolerance) continue;

    std::filesystem::create_directories(differences);
    const std::filesystem::path actual_file = differences / (name + ".actual.png");
    WriteOrFail(actual_file, actual);
    if (!same_size) {
      ADD_FAILURE() << "no reference of " << actual.width << " × " << actual.height << " at "
                    << reference_file << " (" << (reference ? "another size" : error)
                    << ");\n  actual: " << actual_file
                    << "\n  review it and redraw the references with ./run references";
      continue;
    }
    const std::filesystem::path difference_file = differences / (name + ".difference.png");
    WriteOrFail(difference_file, comparison.difference);
    ADD_FAILURE() << std::setprecision(3) << comparison.share * 100
                  << " % of the pixels differ by more than " << kPixelTolerance << " (at most "
                  << comparison.largest << "), over " << kShareTolerance * 100
                  << " %\n  reference:  " << reference_file << "\n  actual:     " << actual_file
                  << "\n  difference: " << difference_file
                  << " (red: beyond the tolerance, blue: within it)";
  }

  // A reference that no screenshot draws any more is stale.
  if (!Redrawing() && std::filesystem::is_directory(references)) {
    const std::set<std::string> drawn(names.begin(), names.end());
    for (const auto& entry : std::filesystem::directory_iterator(references)) {
      EXPECT_TRUE(drawn.count(entry.path().stem().string()) == 1)
          << entry.path() << " is drawn by no screenshot of screens.script";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreensTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           return "Screen" + std::string(info.param.name);
                         });

}  // namespace
}  // namespace hv::test

// Pictures as a hostile or careless author hands them in: sizes that claim gigabytes, many large
// pictures at once, overlays that cannot let the camera picture through.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle/picture_decoder.h"
#include "authoring/bundle_fixture.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace hv {
namespace {

using nlohmann::json;
using test::Describe;
using test::SmallBundle;
using test::TemporaryFolder;

void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                             static_cast<std::size_t>(size));
}

std::string BigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

// The start of a greyscale PNG whose header claims `side` × `side` pixels, followed by the
// start of a pixel stream that a decoder would have to allocate the whole picture to read.
std::string PngClaiming(std::uint32_t side) {
  const std::string header =
      "IHDR" + BigEndian(side) + BigEndian(side) + std::string("\x08\0\0\0\0", 5);
  // Nobody checks the CRC of a chunk that is not read further; a wrong one would only change
  // the reason a full decode gives up.
  return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13) + header + BigEndian(0) +
         BigEndian(6) + "IDAT" + std::string("\x78\x01\x00\x00\x00\x00", 6) + BigEndian(0);
}

// A real JPEG whose frame header is rewritten to claim `side` × `side` pixels, cut after it.
std::string JpegClaiming(std::uint16_t side) {
  std::vector<unsigned char> pixels(16 * 16 * 3, 0x80);
  std::string jpeg;
  stbi_write_jpg_to_func(&Append, &jpeg, 16, 16, 3, pixels.data(), 90);
  const std::size_t frame = jpeg.find("\xFF\xC0");
  // Marker, length, precision, then height and width.
  for (std::size_t at : {frame + 5, frame + 7}) {
    jpeg[at] = static_cast<char>(side >> 8);
    jpeg[at + 1] = static_cast<char>(side & 0xFF);
  }
  return jpeg.substr(0, frame + 19);
}

// `alpha` for every pixel, with an alpha channel, as PNG or TGA.
std::string WithAlpha(int width, int height, unsigned char alpha, bool tga = false) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4, 0x80);
  for (std::size_t a = 3; a < pixels.size(); a += 4) pixels[a] = alpha;
  std::string out;
  if (tga) {
    stbi_write_tga_to_func(&Append, &out, width, height, 4, pixels.data());
  } else {
    stbi_write_png_to_func(&Append, &out, width, height, 4, pixels.data(), width * 4);
  }
  return out;
}

std::string Jpeg(int width, int height) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3, 0x80);
  std::string jpeg;
  stbi_write_jpg_to_func(&Append, &jpeg, width, height, 3, pixels.data(), 90);
  return jpeg;
}

TEST(PictureDecoderTest, RefusesAPictureTooLargeForATextureFromItsHeader) {
  struct Case {
    const char* what;
    std::string bytes;
    int width;
    int height;
  };
  const Case cases[] = {
      {"PNG", PngClaiming(20000), 20000, 20000},
      {"JPEG", JpegClaiming(23000), 23000, 23000},
      {"one pixel too wide", SmallBundle::Png(4097, 1).substr(0, 33), 4097, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    const std::optional<PictureSize> size = PictureDecoder::ReadSize(c.bytes, error);
    ASSERT_TRUE(size.has_value()) << error;
    EXPECT_EQ(size->width, c.width);
    EXPECT_EQ(size->height, c.height);
    EXPECT_FALSE(PictureDecoder::FitsTexture(*size));
    // The run's own decoding refuses it too, for the size and not for the cut data.
    EXPECT_FALSE(PictureDecoder::Decode(c.bytes, error).has_value());
    EXPECT_EQ(error, "the picture is " + std::to_string(c.width) + " × " +
                         std::to_string(c.height) +
                         " pixels; a phone's textures hold at most 4096 pixels a side");
    EXPECT_FALSE(PictureDecoder::Inspect(c.bytes, error).has_value());
  }
}

TEST(PictureDecoderTest, InspectTellsAPictureThatLetsWhatIsUnderItShowThrough) {
  struct Case {
    const char* what;
    std::string bytes;
    int width;
    bool transparent;
  };
  std::vector<unsigned char> one_pixel(4 * 4 * 4, 0xFF);
  one_pixel[4 * 4 * 4 - 1] = 254;
  std::string corner;
  stbi_write_png_to_func(&Append, &corner, 4, 4, 4, one_pixel.data(), 16);
  const Case cases[] = {
      {"no alpha channel", SmallBundle::Png(6, 4), 6, false},
      {"an alpha channel, every pixel opaque", WithAlpha(6, 4, 255), 6, false},
      {"one pixel just below opaque, the last one", corner, 4, true},
      {"half transparent", SmallBundle::TransparentPng(6, 4), 6, true},
      {"a TGA with alpha", WithAlpha(6, 4, 0, true), 6, true},
      {"a JPEG", Jpeg(6, 4), 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    const std::optional<PictureFacts> facts = PictureDecoder::Inspect(c.bytes, error);
    ASSERT_TRUE(facts.has_value()) << error;
    EXPECT_EQ(facts->width, c.width);
    EXPECT_EQ(facts->height, 4);
    EXPECT_EQ(facts->transparent, c.transparent);
  }
}

BundleProblems CheckFolder(const TemporaryFolder& folder) {
  return BundleChecker::Check(DirectoryBundleFiles(folder.path()));
}

TEST(BundleCheckerPictureTest, APictureTooLargeIsNamedWithTheSizeItsHeaderClaims) {
  struct Case {
    const char* what;
    const char* path;
    std::string bytes;
    std::string message;
  };
  const Case cases[] = {
      // Before anything is decoded: the data behind these headers is cut short.
      {"PNG", "pictures/document.png", PngClaiming(20000),
       "is 20000 × 20000 pixels; a phone's textures hold at most 4096 pixels a side"},
      {"JPEG", "pictures/final.png", JpegClaiming(23000), "is 23000 × 23000 pixels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TemporaryFolder folder;
    SmallBundle().WriteTo(folder);
    folder.Write(c.path, c.bytes);
    const BundleProblems problems = CheckFolder(folder);
    ASSERT_EQ(problems.size(), 1u) << Describe(problems);
    EXPECT_EQ(problems[0].file, c.path);
    EXPECT_EQ(problems[0].path, "");
    EXPECT_NE(problems[0].message.find(c.message), std::string::npos) << problems[0].message;
  }
}

// The run holds every picture from its start, one texture per file.
TEST(BundleCheckerPictureTest, ThePicturesTogetherMustFitWhatAPhoneGivesTheApp) {
  const std::string full = SmallBundle::Png(4096, 4096);
  const char* members[] = {"blazon", "background", "document", "final"};
  struct Case {
    const char* what;
    bool shared;  // all four members name one file
    bool refused;
  };
  const Case cases[] = {
      {"four members share one largest picture", true, false},
      {"four largest pictures and the small ones", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallBundle bundle;
    json& point = bundle.visit()["interest_points"][0];
    point["blazon"] = "pictures/blazon.png";
    TemporaryFolder folder;
    if (c.shared) {
      point["introduction"]["background"] = "pictures/blazon.png";
      point["document"]["picture"] = "pictures/blazon.png";
      bundle.visit()["final_scene"]["picture"] = "pictures/blazon.png";
    }
    bundle.WriteTo(folder);
    for (const char* member : members) {
      folder.Write(std::string("pictures/") + member + ".png", full);
    }
    const BundleProblems problems = CheckFolder(folder);
    if (!c.refused) {
      EXPECT_TRUE(problems.empty()) << Describe(problems);
      continue;
    }
    ASSERT_EQ(problems.size(), 1u) << Describe(problems);
    EXPECT_EQ(problems[0].file, "visit.json");
    EXPECT_EQ(problems[0].path, "");
    EXPECT_NE(problems[0].message.find("its pictures take 257 MB once decoded"), std::string::npos)
        << problems[0].message;
    EXPECT_NE(problems[0].message.find("about 256 MB"), std::string::npos) << problems[0].message;
  }
}

// Drawn over the camera picture, an overlay must let it show through: judged from the pixels,
// whatever the file is called.
TEST(BundleCheckerPictureTest, ASelfieOverlayNeedsATransparentPixel) {
  struct Case {
    const char* what;
    const char* path;
    std::string bytes;
    bool refused;
  };
  const Case cases[] = {
      {"PNG without an alpha channel", "pictures/frame.png", SmallBundle::Png(8, 8), true},
      {"PNG with an alpha channel, all opaque", "pictures/frame.png", WithAlpha(8, 8, 255), true},
      {"JPEG", "pictures/frame.jpg", Jpeg(8, 8), true},
      {"transparent PNG", "pictures/frame.PNG", SmallBundle::TransparentPng(8, 8), false},
      {"transparent TGA", "pictures/frame.tga", WithAlpha(8, 8, 0x40, true), false},
      {"transparent PNG under another name", "pictures/frame.jpg",
       SmallBundle::TransparentPng(8, 8), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallBundle bundle;
    json& game = bundle.visit()["interest_points"][0]["game"];
    game["kind"] = "selfie";
    game["parameters"] = {{"introduction_key", "p1_quiz_intro"},
                          {"end_key", "p1_quiz_end"},
                          {"switch_key", "p1_a"},
                          {"shutter_key", "p1_b"},
                          {"share_key", "p1_a"},
                          {"save_key", "p1_b"},
                          {"close_key", "p1_quiz_fail"},
                          {"saved_key", "p1_quiz_question"},
                          {"overlays", {"pictures/character.png", c.path}}};
    TemporaryFolder folder;
    bundle.WriteTo(folder);
    folder.Write(c.path, c.bytes);
    const BundleProblems problems = CheckFolder(folder);
    if (!c.refused) {
      EXPECT_TRUE(problems.empty()) << Describe(problems);
      continue;
    }
    ASSERT_EQ(problems.size(), 1u) << Describe(problems);
    EXPECT_EQ(problems[0].file, "visit.json");
    EXPECT_EQ(problems[0].path, "interest_points[0].game.parameters.overlays[1]");
    EXPECT_NE(problems[0].message.find("\"" + std::string(c.path) + "\" has no transparent pixel"),
              std::string::npos)
        << problems[0].message;
  }
}

struct Outcome {
  int status = -1;  // -1 for a signal
  std::string output;
};

std::filesystem::path VisitProgram() {
  const char* binary_dir = std::getenv("HV_TEST_BINARY_DIR");
  return std::filesystem::path(binary_dir != nullptr ? binary_dir : ".") / "apps/visit/visit";
}

Outcome RunVisit(const std::string& arguments) {
  Outcome outcome;
  FILE* pipe = popen(("'" + VisitProgram().string() + "' " + arguments + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return outcome;
  std::array<char, 4096> buffer;
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) {
    outcome.output.append(buffer.data(), n);
  }
  const int status = pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(BundleCheckerPictureTest, CheckAndRunRefuseAHostilePictureWithItsProblem) {
  if (!std::filesystem::exists(VisitProgram())) GTEST_SKIP() << "visit is not built";
  struct Case {
    const char* what;
    std::function<void(const TemporaryFolder&)> spoil;
    std::string problem;
  };
  const Case cases[] = {
      {"PNG claiming 20000 × 20000",
       [](const TemporaryFolder& f) { f.Write("pictures/document.png", PngClaiming(20000)); },
       "pictures/document.png: is 20000 × 20000 pixels"},
      {"JPEG claiming 23000 × 23000",
       [](const TemporaryFolder& f) { f.Write("pictures/final.png", JpegClaiming(23000)); },
       "pictures/final.png: is 23000 × 23000 pixels"},
      {"many largest pictures",
       [](const TemporaryFolder& f) {
         const std::string full = SmallBundle::Png(4096, 4096);
         for (const char* name : {"blazon", "background", "document", "final", "splash"}) {
           f.Write(std::string("pictures/") + name + ".png", full);
         }
       },
       "visit.json: its pictures take 321 MB once decoded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TemporaryFolder folder;
    SmallBundle().WriteTo(folder);
    c.spoil(folder);
    TemporaryFolder data;
    const std::string dir = "'" + folder.path().string() + "'";
    for (const std::string& command :
         {"check " + dir, "run --bundle " + dir + " --data '" + data.path().string() + "'"}) {
      SCOPED_TRACE(command);
      const Outcome outcome = RunVisit(command);
      EXPECT_EQ(outcome.status, 1) << outcome.output;
      EXPECT_NE(outcome.output.find(c.problem), std::string::npos) << outcome.output;
    }
  }
}

}  // namespace
}  // namespace hv

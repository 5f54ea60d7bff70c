#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "authoring/bundle/picture_decoder.h"
#include "authoring/bundle_fixture.h"
#include "e2e/in_process_run.h"

namespace hv::test {
namespace {

struct Rgb {
  int r, g, b;
  // The bound is inclusive and applies to each channel alone: against kHeader, (251, 4, 255)
  // matches and (250, 0, 255) does not.
  bool Near(Rgb o, int tolerance = 4) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
           std::abs(b - o.b) <= tolerance;
  }
};

// Must stay equal to the "#FF00FF" that Start puts in the theme.
constexpr Rgb kHeader{255, 0, 255};

// `visit run` on a small bundle whose header is magenta, taking screenshots into a temporary
// folder.
class ScreenshotTest : public ::testing::Test {
 protected:
  // The bundle goes to disk before the run is built, since the options carry only its path.
  // Calling this again within a test reuses the same bundle and data folders.
  std::unique_ptr<InProcessRun> Start(int width = 1080, int height = 1920) {
    SmallBundle bundle;
    bundle.visit()["theme"]["colours"]["header"] = "#FF00FF";
    bundle.WriteTo(bundle_);
    RunOptions options;
    options.bundle = bundle_.path().string();
    options.data = data_.path().string();
    options.screen_width = width;
    options.screen_height = height;
    auto run = std::make_unique<InProcessRun>(options);
    EXPECT_TRUE(run->started()) << run->Transcript();
    return run;
  }
  DecodedPicture Read(const std::string& name) {
    std::string error;
    std::optional<DecodedPicture> picture =
        PictureDecoder::Decode(ReadFileBytes(shots_.path() / name), error);
    EXPECT_TRUE(picture) << name << ": " << error;
    return picture.value_or(DecodedPicture{});
  }
  // Pixels are four bytes each, row by row from the top; in a picture 1080 wide, (540, 5) starts
  // at byte (5 * 1080 + 540) * 4 = 23760. Nothing is bounds-checked, so tests assert the size
  // first.
  static Rgb At(const DecodedPicture& p, int x, int y_from_top) {
    const std::uint8_t* px =
        p.rgba.data() + (static_cast<std::size_t>(y_from_top) * p.width + x) * 4;
    return {px[0], px[1], px[2]};
  }
  std::string Shot(const std::string& name) {
    return "screenshot '" + (shots_.path() / name).string() + "'\n";
  }

  TemporaryFolder bundle_, data_, shots_;
};

TEST_F(ScreenshotTest, ShowsTheHeaderAboveTheInterestPointScreenAtTheScreensSize) {
  auto run = Start();
  run->Settle();
  run->Do("tap 'Main:Map/Point 1'\nframes 2\n" + Shot("point.png"));
  const DecodedPicture shot = Read("point.png");
  ASSERT_EQ(shot.width, 1080);
  ASSERT_EQ(shot.height, 1920);
  EXPECT_TRUE(At(shot, 540, 5).Near(kHeader)) << "the header strip at the top";
  EXPECT_FALSE(At(shot, 540, 1000).Near(kHeader)) << "the screen below it";
}

TEST_F(ScreenshotTest, EveryScreenShapeKeepsTheHeaderAtTheTopAndTheContentButtonsWhole) {
  struct Case {
    int width, height;
  };
  for (const Case& c : {Case{540, 1170}, Case{768, 1024}, Case{960, 540}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    auto run = Start(c.width, c.height);
    run->Settle();
    // Sideways the map scrolls: the point lies near its top.
    if (c.width > c.height) run->Do("swipe 960 860 960 40\n");
    run->Do("tap 'Main:Map/Point 1'\nframes 2\n" + Shot("shape.png"));
    const DecodedPicture shot = Read("shape.png");
    ASSERT_EQ(shot.width, c.width);
    ASSERT_EQ(shot.height, c.height);
    EXPECT_TRUE(At(shot, c.width / 2, 1).Near(kHeader)) << "the header reaches the top";
    EXPECT_TRUE(At(shot, 1, 1).Near(kHeader)) << "and both sides";
    EXPECT_TRUE(At(shot, c.width - 2, 1).Near(kHeader));
    // Every content button is pressable, so none is cut off the screen.
    for (const char* button : {"Introduction", "Document", "360", "Game"}) {
      const std::string line =
          run->ShownLine(std::string("InterestPoint:InterestPoint/Screen/") + button);
      EXPECT_NE(line.find("pressable=True"), std::string::npos) << button << ": " << line;
    }
  }
}

TEST_F(ScreenshotTest, AFileThatCannotBeWrittenFailsTheLine) {
  auto run = Start();
  const VisitScript script = VisitScript::Parse("screenshot '/no/such/folder/x.png'\n");
  // The line is well formed, so the failure has to come from executing it.
  ASSERT_TRUE(script.ok());
  const ScriptRunner::Result result = run->command().Execute(script.commands()[0]);
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.message.find("/no/such/folder"), std::string::npos) << result.message;
}

}  // namespace
}  // namespace hv::test

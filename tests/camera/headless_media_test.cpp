/*
 * Tests the headless media services, a webcam component that plays a feed, and the steps the
 * capture service takes around a render. The feed tests register their feeds with the engine, so
 * each Step is one camera frame. The capture tests replace the render with a flat picture and
 * write to a headless data folder, which lets them make writes fail and look at the file at chosen
 * moments.
 */
#include <gtest/gtest.h>

#include <optional>

#include "camera/webcam_feed.h"
#include "platform/backends/headless/headless_camera_feeds.h"
#include "platform/backends/headless/headless_camera_texture.h"
#include "platform/backends/headless/headless_data_folder.h"
#include "platform/backends/headless/headless_permission_requester.h"
#include "platform/backends/headless/headless_photo_gallery.h"
#include "platform/core/scene_object.h"
#include "platform/media/photo_gallery.h"
#include "platform/media/screen_capture.h"
#include "platform/media/share_sheet.h"
#include "platform/system/scoped_service.h"
#include "platform/toolkit/raw_image.h"
#include "support/world_test.h"

namespace hv {
namespace {

class HeadlessFeedTest : public test::WorldTest {
 protected:
  // Without this registration Step would not reach the feeds and no frame would ever arrive.
  HeadlessFeedTest() { engine().AddFrameService(&feeds); }

  // The pixel at column x, row y from the top.
  static std::array<unsigned char, 4> Pixel(const CameraTexture& t, int x, int y) {
    // Rows lie one after the other with four bytes a pixel. At width 160, column 30 of row 80
    // starts at (80 * 160 + 30) * 4 = 51320. The feed must have delivered a frame, because the
    // pixel buffer is empty before that.
    const std::size_t at = (static_cast<std::size_t>(y) * t.width() + x) * 4;
    return {t.pixels()[at], t.pixels()[at + 1], t.pixels()[at + 2], t.pixels()[at + 3]};
  }

  // Each entry is the device with its front-facing flag, then width, height, rotation and whether
  // the picture is vertically mirrored. MakeTexture finds them by the name.
  HeadlessCameraFeeds feeds{
      {{{"Back", false}, 160, 90, 90, false}, {{"Mirrored", true}, 160, 90, 270, true}}};
};

TEST_F(HeadlessFeedTest, AFeedReportsASmallSizeUntilItsFirstFrameThenItsOwn) {
  // The third frame after Play is the first with a picture, so two steps still show the waiting
  // size while the feed already counts as playing.
  feeds.SetStartFrames(3);
  std::unique_ptr<CameraTexture> feed = feeds.MakeTexture("Back", 1920, 1080, 60);
  EXPECT_FALSE(feed->is_playing());
  feed->Play();
  EXPECT_TRUE(feed->is_playing());
  Step(2);
  EXPECT_EQ(feed->width(), CameraTexture::kWaitingSize);
  EXPECT_EQ(feed->height(), CameraTexture::kWaitingSize);
  EXPECT_EQ(feed->video_rotation_angle(), 0);
  EXPECT_TRUE(feed->pixels().empty());
  Step();
  // What the device delivers, whatever was asked for.
  EXPECT_EQ(feed->width(), 160);
  EXPECT_EQ(feed->height(), 90);
  EXPECT_EQ(feed->video_rotation_angle(), 90);
  EXPECT_EQ(feed->frame_count(), 1u);
  EXPECT_EQ(feed->pixels().size(), 160u * 90 * 4);

  feed->Stop();
  Step(2);
  // A stopped feed keeps its last size and frame count instead of falling back to the waiting
  // state.
  EXPECT_EQ(feed->frame_count(), 1u);
  EXPECT_EQ(feed->width(), 160);
  // Started again, it has its size already and delivers from the next frame.
  feed->Play();
  Step();
  EXPECT_EQ(feed->frame_count(), 2u);
}

TEST_F(HeadlessFeedTest, ThePatternShowsItsCornerAndMovesItsBarsEverySecond) {
  // The size and rate asked for do not matter here, as a feed delivers the size of its device.
  std::unique_ptr<CameraTexture> feed = feeds.MakeTexture("Back", 0, 0, 0);
  std::unique_ptr<CameraTexture> mirrored = feeds.MakeTexture("Mirrored", 0, 0, 0);
  feed->Play();
  mirrored->Play();
  Step(2);
  using P = std::array<unsigned char, 4>;
  EXPECT_EQ(Pixel(*feed, 2, 2), (P{128, 128, 128, 255}));   // the corner square
  EXPECT_EQ(Pixel(*feed, 2, 80), (P{255, 255, 255, 255}));  // the first bar is white
  EXPECT_EQ(Pixel(*feed, 30, 80), (P{255, 255, 0, 255}));   // the second yellow
  EXPECT_EQ(Pixel(*feed, 159, 80), (P{0, 0, 0, 255}));      // the last black
  EXPECT_TRUE(mirrored->video_vertically_mirrored());
  // Row 87 is row 2 counted from the bottom of 90 rows: a mirrored feed stores its picture upside
  // down, which moves the square from the top to the bottom.
  EXPECT_EQ(Pixel(*mirrored, 2, 87), (P{128, 128, 128, 255}));  // the square at the bottom
  EXPECT_EQ(Pixel(*mirrored, 2, 2), (P{255, 255, 255, 255}));
  // Sixty steps are one second, enough for the bars to move by one place. White reaches column 30,
  // and the black bar from the right edge comes round to column 2.
  Step(60);
  EXPECT_EQ(Pixel(*feed, 30, 80), (P{255, 255, 255, 255}));  // one bar to the right
  EXPECT_EQ(Pixel(*feed, 2, 80), (P{0, 0, 0, 255}));
}

TEST_F(HeadlessFeedTest, StandardCamerasAreNoneABackOneOrBackAndFront) {
  EXPECT_TRUE(HeadlessCameraFeeds::StandardCameras(0).empty());
  ASSERT_EQ(HeadlessCameraFeeds::StandardCameras(1).size(), 1u);
  EXPECT_EQ(HeadlessCameraFeeds::StandardCameras(1)[0].device,
            (CameraDevice{"Back Camera", false}));
  const auto two = HeadlessCameraFeeds::StandardCameras(2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1].device, (CameraDevice{"Front Camera", true}));
  // Counts above two give the same two cameras.
  EXPECT_EQ(HeadlessCameraFeeds::StandardCameras(7).size(), 2u);
  // A name no device has never plays.
  std::unique_ptr<CameraTexture> feed = feeds.MakeTexture("Nobody", 0, 0, 0);
  feed->Play();
  EXPECT_FALSE(feed->is_playing());
}

TEST_F(HeadlessFeedTest, AWebcamFeedPlaysTheFirstCameraOnItsRawImageOrNothingWithoutOne) {
  for (bool cameras : {true, false}) {
    SCOPED_TRACE(cameras);
    if (!cameras) feeds.SetCameras({});
    // Made anew in each round, so the service is withdrawn at the end of the loop body and
    // installed again for the next round.
    ScopedService<CameraFeeds> scoped(&feeds);
    RawImage* raw = nullptr;
    WebcamFeed* webcam = nullptr;
    // The builder captures locals by reference; this works because Load runs it within the same
    // round.
    Register("S", [&](Scene& s) {
      SceneObject* o = s.CreateRoot("Webcam");
      raw = o->AddComponent<RawImage>();
      webcam = o->AddComponent<WebcamFeed>();
    });
    Load("S");
    // The feed object exists even without a camera. It then has no device name, does not play and
    // is not put on the raw image.
    ASSERT_NE(webcam->Feed(), nullptr);
    EXPECT_EQ(webcam->Feed()->is_playing(), cameras);
    EXPECT_EQ(webcam->Feed()->device_name(), cameras ? "Back" : "");
    EXPECT_EQ(raw->texture(), cameras ? webcam->Feed() : nullptr);
    scenes().UnloadAllNow();
  }
}

// A capture whose picture is one flat grey, for what the service does around the render.
class GreyCapture : public ScreenCapture {
 protected:
  // Ignores the camera and never reports an error, so tests can pass a null camera and a failed
  // capture must come from the service around the render.
  std::unique_ptr<Texture> Render(const Camera*, int width, int height, std::string&) override {
    return std::make_unique<Texture>(
        "Grey", width, height,
        std::vector<unsigned char>(static_cast<std::size_t>(width * height * 4), 128));
  }
};

class CaptureTest : public test::WorldTest {
 protected:
  // Creates the folder the pictures are saved to before a test writes its first file.
  CaptureTest() { data.CreateDirectory("/data"); }
  HeadlessDataFolder data;
  ScopedService<DataFolder> scoped_data{&data};
  GreyCapture capture;
};

TEST_F(CaptureTest, ThePictureIsReportedBeforeItsJpegReplacesTheFile) {
  ASSERT_TRUE(data.WriteText("/data/selfie.jpg", "older"));
  std::optional<std::string> file_at_report;
  int width = 0;
  // Reading the file inside the callback shows what is stored at the moment of the report: still
  // the older text, so subscribers are told before the new file is written.
  capture.OnScreenshotTaken().Subscribe(nullptr, 1, [&](const Texture& picture) {
    file_at_report = data.ReadText("/data/selfie.jpg");
    width = picture.width();
  });
  ASSERT_TRUE(capture.CaptureCamera(nullptr, 40, 30, "/data/selfie.jpg"));
  EXPECT_EQ(file_at_report, "older");
  EXPECT_EQ(width, 40);
  const std::string jpeg = *data.ReadText("/data/selfie.jpg");
  // FF D8 is the marker each JPEG begins with, which shows that the picture was encoded and not
  // stored as raw pixels.
  EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8");
}

TEST_F(CaptureTest, FailuresAreLoggedAndKeepTheEarlierPhotograph) {
  ASSERT_TRUE(data.WriteText("/data/selfie.jpg", "older"));
  EXPECT_FALSE(capture.CaptureCamera(nullptr, 0, 30, "/data/selfie.jpg"));
  EXPECT_TRUE(
      log().Contains(LogLevel::Error, "Screen capture: selfie.jpg: nothing to capture at 0 x 30"));
  // From here on writes fail while reads still work, so the check below can prove that the earlier
  // photograph survived.
  data.SetWritesFail(true);
  EXPECT_FALSE(capture.CaptureCamera(nullptr, 4, 4, "/data/selfie.jpg"));
  EXPECT_EQ(data.ReadText("/data/selfie.jpg"), "older");
  EXPECT_FALSE(capture.CaptureCamera(nullptr, 4, 4, "/elsewhere/selfie.jpg"));
}

TEST_F(CaptureTest, WithoutInstalledServicesTheDeviceHasNoCameraRendererGalleryOrShareSheet) {
  // A null service makes Current() fall back to a default object, which is why the calls below
  // need no null check.
  ScopedService<CameraFeeds> feeds(nullptr);
  ScopedService<ScreenCapture> capture_service(nullptr);
  ScopedService<PhotoGallery> gallery(nullptr);
  ScopedService<ShareSheet> share(nullptr);
  ScopedService<PermissionRequester> permission(nullptr);
  EXPECT_TRUE(CameraFeeds::Current()->devices().empty());
  EXPECT_FALSE(CameraFeeds::Current()->MakeTexture()->is_playing());
  EXPECT_FALSE(ScreenCapture::Current()->CaptureCamera(nullptr, 4, 4, "/data/selfie.jpg"));
  EXPECT_TRUE(log().Contains(LogLevel::Error, "no renderer"));
  EXPECT_FALSE(PhotoGallery::Current()->AddPicture("/data/selfie.jpg"));
  EXPECT_FALSE(ShareSheet::Current()->ShareFile("/data/selfie.jpg"));
  // Unlike the other defaults, which refuse, the default for permission grants.
  EXPECT_TRUE(PermissionRequester::Current()->HasPermission("android.permission.CAMERA"));
}

TEST_F(CaptureTest, TheHeadlessGalleryAndPermissionRecordWhatTheyWereGiven) {
  ASSERT_TRUE(data.WriteText("/data/selfie.jpg", "12345"));
  HeadlessPhotoGallery gallery;
  ASSERT_TRUE(gallery.AddPicture("/data/selfie.jpg"));
  // The gallery records the bytes of the file, not its path.
  EXPECT_EQ(gallery.pictures(), std::vector<std::string>{"12345"});
  EXPECT_TRUE(log().Contains(LogLevel::Info, "Gallery: selfie.jpg added as picture 1"));
  EXPECT_FALSE(gallery.AddPicture("/data/other.jpg"));

  HeadlessPermissionRequester permission;
  permission.SetGranted(false);
  std::string denied;
  // The refusal arrives through the second callback before the call returns; a call to the first
  // one fails the test.
  permission.RequestPermissions(
      {"android.permission.CAMERA"}, [](const std::string&) { FAIL(); },
      [&](const std::string& p) { denied = p; });
  EXPECT_EQ(denied, "android.permission.CAMERA");
  EXPECT_FALSE(permission.HasPermission("android.permission.CAMERA"));
}

}  // namespace
}  // namespace hv

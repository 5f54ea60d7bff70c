#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "platform/backends/desktop/desktop_camera_feeds.h"
#include "platform/backends/desktop/desktop_camera_texture.h"
#include "platform/backends/desktop/desktop_permission_requester.h"
#include "platform/backends/desktop/desktop_photo_gallery.h"
#include "platform/backends/desktop/desktop_share_sheet.h"
#include "platform/backends/posix/posix_data_folder.h"
#include "platform/media/jpeg_encoder.h"
#include "platform/render/texture.h"
#include "platform/system/scoped_service.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace hv {
namespace {

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // The old value is copied before the variable changes, because the pointer from getenv need
    // not stay valid after setenv.
    if (const char* old = std::getenv(name)) old_ = old;
    // A null value removes the variable for the scope, which is not the same as setting it to
    // nothing.
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept and the destructor uses it again, so the name must outlive the
  // object; the tests pass string literals.
  const char* name_;
  // Empty when the variable was not set before, in which case the destructor removes it again.
  std::optional<std::string> old_;
};

std::string GradientJpeg(int width, int height) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      // Red grows to the right and green downwards, so the picture has detail for the tables to
      // code. At width 64 the last column gets 63 * 255 / 64 = 251.
      p[0] = static_cast<unsigned char>(x * 255 / width);
      p[1] = static_cast<unsigned char>(y * 255 / height);
      p[2] = 128;
      p[3] = 255;
    }
  }
  return JpegEncoder::Encode(Texture("Gradient", width, height, std::move(rgba)));
}

// The JPEG without its Huffman table segments, as motion JPEG cameras send their frames.
std::string WithoutTables(const std::string& jpeg) {
  // The two bytes of the start marker carry no length, so they are copied before the walk over the
  // segments begins.
  std::string out = jpeg.substr(0, 2);
  std::size_t at = 2;
  while (at + 4 <= jpeg.size()) {
    const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
    // 0xDA starts the scan. The compressed data behind it is not divided into segments with
    // lengths, so the walk must end here and the rest is copied as it is.
    if (marker == 0xDA) break;
    // The length is big-endian and counts its own two bytes but not the two of the marker. Bytes
    // 00 10 give 16, so the whole segment takes 18 bytes.
    const std::size_t length =
        (static_cast<std::size_t>(static_cast<unsigned char>(jpeg[at + 2])) << 8) |
        static_cast<unsigned char>(jpeg[at + 3]);
    // 0xC4 marks a Huffman table segment; leaving it out while still moving past it is what strips
    // the tables.
    if (marker != 0xC4) out += jpeg.substr(at, 2 + length);
    at += 2 + length;
  }
  return out + jpeg.substr(at);
}

TEST(DesktopCameraTextureTest, MotionJpegFramesWithoutHuffmanTablesDecodeWithTheStandardOnes) {
  const std::string jpeg = GradientJpeg(64, 48);
  const std::string bare = WithoutTables(jpeg);
  // Shows that tables were really removed; otherwise the comparison below would decode the same
  // bytes twice.
  ASSERT_LT(bare.size(), jpeg.size());
  int width = 0, height = 0;
  std::vector<unsigned char> with_tables, without_tables;
  ASSERT_TRUE(DesktopCameraTexture::MjpegToRgba(jpeg, width, height, with_tables));
  ASSERT_TRUE(DesktopCameraTexture::MjpegToRgba(bare, width, height, without_tables));
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 48);
  EXPECT_EQ(with_tables, without_tables);
  // Forty bytes cannot hold even one table of 64 quantisation values, so this input ends inside
  // the headers.
  EXPECT_FALSE(DesktopCameraTexture::MjpegToRgba(jpeg.substr(0, 40), width, height, with_tables));
  EXPECT_FALSE(DesktopCameraTexture::MjpegToRgba("not a picture", width, height, with_tables));
}

TEST(DesktopCameraTextureTest, YuyvBecomesRgbaByStudioRangeBt601) {
  // Two pixel pairs: white and black, then a pure red pair.
  const std::string yuyv = {'\xEB', '\x80', '\x10', '\x80', '\x51', '\x5A', '\x51', '\xF0'};
  std::vector<unsigned char> rgba;
  ASSERT_TRUE(DesktopCameraTexture::YuyvToRgba(yuyv, 4, 1, rgba));
  ASSERT_EQ(rgba.size(), 16u);
  // Each four bytes are luma, U, luma, V for two pixels. Luma 0xEB is 235, the white of the studio
  // range, and 0x10 is 16, its black; chroma 0x80 is 128, which means no colour.
  EXPECT_EQ((std::vector<unsigned char>(rgba.begin(), rgba.begin() + 8)),
            (std::vector<unsigned char>{255, 255, 255, 255, 0, 0, 0, 255}));
  // Luma 81, U 90 and V 240 give red 1.164 * 65 + 1.596 * 112, about 254, while green and blue
  // come out near or below zero and are clamped. The tolerance leaves room for rounding.
  EXPECT_NEAR(rgba[8], 255, 2);
  EXPECT_NEAR(rgba[9], 0, 2);
  EXPECT_NEAR(rgba[10], 0, 2);
  // Two rows of four pixels need 16 bytes and only 8 are there, so the conversion must refuse.
  EXPECT_FALSE(DesktopCameraTexture::YuyvToRgba(yuyv, 4, 2, rgba));
}

class DesktopMediaTest : public test::WorldTest {
 protected:
  test::TempFolder folder;
  PosixDataFolder data{(folder / "data").string()};
  ScopedService<DataFolder> scoped_data{&data};

  // Each call writes the same file, so a second call replaces the picture behind a path that a
  // test already holds.
  std::string Selfie(const std::string& bytes) {
    std::filesystem::create_directories(folder / "data");
    test::TempFolder::Put(folder / "data" / "selfie.jpg", bytes);
    return data.Path() + "/selfie.jpg";
  }
};

TEST_F(DesktopMediaTest, NodesThatAreNotCamerasGiveAnEmptyListAndFeedsThatNeverPlay) {
  // One node has the name of a video device but is a plain file, the other has no number; neither
  // may be listed.
  test::TempFolder::Put(folder / "video0", "not a device");
  test::TempFolder::Put(folder / "videox", "");
  DesktopCameraFeeds feeds(folder.path());
  EXPECT_TRUE(feeds.devices().empty());
  EXPECT_TRUE(DesktopCameraFeeds(folder / "missing").devices().empty());
  std::unique_ptr<CameraTexture> feed = feeds.MakeTexture("Webcam", 1920, 1080, 60);
  feed->Play();
  // These feeds are not registered with the engine, so the test runs their frame itself.
  feeds.OnFrameStart();
  EXPECT_FALSE(feed->is_playing());
  EXPECT_EQ(feed->width(), CameraTexture::kWaitingSize);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "Camera Webcam: no such camera"));
}

TEST_F(DesktopMediaTest, TheGalleryKeepsEveryPictureUnderANameOfItsOwn) {
  const std::string path = Selfie("first");
  DesktopPhotoGallery gallery("Orvelanne", folder / "Pictures");
  std::filesystem::create_directories(folder / "Pictures" / "Orvelanne");
  // An older picture already holds the plain name, so the first one added becomes "selfie 2.jpg"
  // and the next "selfie 3.jpg".
  test::TempFolder::Put(folder / "Pictures" / "Orvelanne" / "selfie.jpg", "taken before");

  ASSERT_TRUE(gallery.AddPicture(path));
  EXPECT_EQ(gallery.last_picture(), folder / "Pictures" / "Orvelanne" / "selfie 2.jpg");
  // The source changes after the first picture was added; the album must still hold "first", so
  // the gallery needs a copy of its own.
  Selfie("second");
  ASSERT_TRUE(gallery.AddPicture(path));
  const auto album = folder / "Pictures" / "Orvelanne";
  EXPECT_EQ(test::TempFolder::Read(album / "selfie.jpg"), "taken before");
  EXPECT_EQ(test::TempFolder::Read(album / "selfie 2.jpg"), "first");
  EXPECT_EQ(test::TempFolder::Read(album / "selfie 3.jpg"), "second");
  // Nothing half-written is left beside them.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(album),
                          std::filesystem::directory_iterator()),
            3);
  EXPECT_FALSE(gallery.AddPicture(data.Path() + "/missing.jpg"));
}

TEST_F(DesktopMediaTest, AlbumNamesStayOneFolderInsideThePictures) {
  EXPECT_EQ(DesktopPhotoGallery::AlbumName("Orvelanne"), "Orvelanne");
  // A slash would open a second folder level, so it becomes an underscore, while dots within a
  // longer name stay. A name of dots alone would point to the parent folder, so there the dots are
  // replaced too.
  EXPECT_EQ(DesktopPhotoGallery::AlbumName("../etc"), ".._etc");
  EXPECT_EQ(DesktopPhotoGallery::AlbumName(".."), "__");
  EXPECT_EQ(DesktopPhotoGallery::AlbumName("a\nb"), "a_b");
  EXPECT_EQ(DesktopPhotoGallery::AlbumName(""), "Heritage Visit");
}

TEST_F(DesktopMediaTest, ThePicturesFolderIsTheUsersOneElsePicturesInTheHomeFolder) {
  const std::string home = (folder / "home").string();
  std::filesystem::create_directories(folder / "home" / ".config");
  ScopedEnvironment scoped_home("HOME", home.c_str());
  ScopedEnvironment scoped_config("XDG_CONFIG_HOME", (home + "/.config").c_str());
  EXPECT_EQ(DesktopPhotoGallery::PicturesFolder(), folder / "home" / "Pictures");
  // The entry is written after the first lookup and the next one already follows it, so the answer
  // may not be kept between calls. $HOME in the entry stands for the home folder set above.
  test::TempFolder::Put(folder / "home" / ".config" / "user-dirs.dirs",
                        "XDG_PICTURES_DIR=\"$HOME/Photos\"\n");
  EXPECT_EQ(DesktopPhotoGallery::PicturesFolder(), folder / "home" / "Photos");
}

TEST_F(DesktopMediaTest, WithoutDisplayOrOpenerTheSharedFileIsPrinted) {
  const std::string path = Selfie("picture");
  std::ostringstream out;
  {
    // Both variables must go, since either one could announce a display.
    ScopedEnvironment display("DISPLAY", nullptr);
    ScopedEnvironment wayland("WAYLAND_DISPLAY", nullptr);
    DesktopShareSheet sheet(out);
    ASSERT_TRUE(sheet.ShareFile(path));
  }
  {
    // Now there is a display but the opener does not exist; the path is printed and the call still
    // succeeds.
    ScopedEnvironment display("DISPLAY", ":0");
    DesktopShareSheet sheet(out, "no-such-opener-here");
    ASSERT_TRUE(sheet.ShareFile(path));
    EXPECT_FALSE(sheet.ShareFile(data.Path() + "/missing.jpg"));
  }
  // Two lines for three calls: the missing file fails without printing.
  EXPECT_EQ(out.str(), "Share: " + path + "\nShare: " + path + "\n");
}

TEST(DesktopPermissionRequesterTest, EverythingIsGrantedAtOnce) {
  DesktopPermissionRequester requester;
  EXPECT_TRUE(requester.HasPermission("android.permission.CAMERA"));
  std::vector<std::string> granted;
  requester.RequestPermissions(
      {"a", "b"}, [&](const std::string& p) { granted.push_back(p); },
      [](const std::string&) { FAIL(); });
  // Checked straight after the request with no frame run, so the callbacks must have been called
  // before it returned, in the order asked.
  EXPECT_EQ(granted, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace hv

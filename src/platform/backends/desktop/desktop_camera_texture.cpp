#include "platform/backends/desktop/desktop_camera_texture.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <stb/stb_image.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>

#include "platform/backends/desktop/desktop_camera_feeds.h"
#include "platform/system/log.h"

namespace hv {
namespace {

// Only a request: the driver may grant another number, and Start maps as many as it reports back.
constexpr int kBufferCount = 4;
// The default width and height stand in when the requested ones are zero or negative.
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

// The Huffman tables of the JPEG standard (its annex K), which motion JPEG cameras use
// without sending them: one DHT segment holding the four tables.
constexpr unsigned char kStandardTables[] = {
    0xFF, 0xC4, 0x01, 0xA2,
    // DC luminance
    0x00, 0x00, 0x01, 0x05, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B,
    // DC chrominance
    0x01, 0x00, 0x03, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B,
    // AC luminance
    0x10, 0x00, 0x02, 0x01, 0x03, 0x03, 0x02, 0x04, 0x03, 0x05, 0x05, 0x04, 0x04, 0x00, 0x00, 0x01,
    0x7D, 0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61,
    0x07, 0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xA1, 0x08, 0x23, 0x42, 0xB1, 0xC1, 0x15, 0x52, 0xD1,
    0xF0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0A, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x25, 0x26, 0x27,
    0x28, 0x29, 0x2A, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48,
    0x49, 0x4A, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68,
    0x69, 0x6A, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88,
    0x89, 0x8A, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6,
    0xA7, 0xA8, 0xA9, 0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xC2, 0xC3, 0xC4,
    0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xE1,
    0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7,
    0xF8, 0xF9, 0xFA,
    // AC chrominance
    0x11, 0x00, 0x02, 0x01, 0x02, 0x04, 0x04, 0x03, 0x04, 0x07, 0x05, 0x04, 0x04, 0x00, 0x01, 0x02,
    0x77, 0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61,
    0x71, 0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xA1, 0xB1, 0xC1, 0x09, 0x23, 0x33, 0x52,
    0xF0, 0x15, 0x62, 0x72, 0xD1, 0x0A, 0x16, 0x24, 0x34, 0xE1, 0x25, 0xF1, 0x17, 0x18, 0x19, 0x1A,
    0x26, 0x27, 0x28, 0x29, 0x2A, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x43, 0x44, 0x45, 0x46, 0x47,
    0x48, 0x49, 0x4A, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x63, 0x64, 0x65, 0x66, 0x67,
    0x68, 0x69, 0x6A, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x82, 0x83, 0x84, 0x85, 0x86,
    0x87, 0x88, 0x89, 0x8A, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0xA2, 0xA3, 0xA4,
    0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xC2,
    0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9,
    0xDA, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7,
    0xF8, 0xF9, 0xFA};
// The marker and the length field (0x01A2) itself cover everything after the marker.
static_assert(sizeof kStandardTables == 2 + 0x01A2);

// Where the Huffman tables belong (the start of scan marker) when the frame has none, else
// npos.
std::size_t MissingTablesAt(std::string_view jpeg) {
  // A JPEG begins with the start of image marker, FF D8. Anything else is left unpatched for the
  // decoder to judge.
  if (jpeg.size() < 4 || static_cast<unsigned char>(jpeg[0]) != 0xFF ||
      static_cast<unsigned char>(jpeg[1]) != 0xD8) {
    return std::string_view::npos;
  }
  std::size_t at = 2;
  // Walks the segments from one marker to the next. Four bytes must remain, two for the marker and
  // two for the length, so the reads below stay inside the frame.
  while (at + 4 <= jpeg.size()) {
    if (static_cast<unsigned char>(jpeg[at]) != 0xFF) return std::string_view::npos;
    const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
    // A Huffman table segment ahead of the scan means the frame brings its own tables, so nothing
    // is inserted.
    if (marker == 0xC4) return std::string_view::npos;
    if (marker == 0xDA) return at;
    const std::size_t length =
        (static_cast<std::size_t>(static_cast<unsigned char>(jpeg[at + 2])) << 8) |
        static_cast<unsigned char>(jpeg[at + 3]);
    // The length counts its own two bytes, so a smaller value is malformed.
    if (length < 2) return std::string_view::npos;
    // The length leaves out the two marker bytes, hence the extra 2. A segment at offset 2 with
    // length 16 puts the next marker at 20.
    at += 2 + length;
  }
  return std::string_view::npos;
}

// Repeats a call that a signal interrupted, so callers see a negative result only for other
// errors, with errno still set.
int Xioctl(int fd, unsigned long request, void* argument) {
  int result = 0;
  do {
    result = ::ioctl(fd, request, argument);
  } while (result < 0 && errno == EINTR);
  return result;
}

unsigned char Clamp(int value) { return static_cast<unsigned char>(std::clamp(value, 0, 255)); }

}  // namespace

DesktopCameraTexture::DesktopCameraTexture(DesktopCameraFeeds& feeds, std::string device_name,
                                           int width, int height, int fps)
    : CameraTexture(std::move(device_name), width, height, fps), feeds_(feeds) {
  // The feeds hold a raw pointer to this object until the destructor removes it, so the object has
  // to stay at one address. It is polled whether or not it is playing.
  feeds_.textures_.push_back(this);
}

DesktopCameraTexture::~DesktopCameraTexture() {
  Release();
  std::erase(feeds_.textures_, this);
}

bool DesktopCameraTexture::YuyvToRgba(std::string_view yuyv, int width, int height,
                                      std::vector<unsigned char>& rgba) {
  if (width <= 0 || height <= 0) return false;
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // YUYV takes two bytes a pixel: a 640 by 480 picture needs 614400 bytes. A shorter frame is
  // refused before rgba is touched.
  if (yuyv.size() < pixels * 2) return false;
  rgba.resize(pixels * 4);
  // Each group of four bytes yields two pixels that share one U and one V and differ only in their
  // Y.
  for (std::size_t pair = 0; pair < pixels / 2; ++pair) {
    const auto* in = reinterpret_cast<const unsigned char*>(yuyv.data()) + pair * 4;
    const int d = in[1] - 128;
    const int e = in[3] - 128;
    for (int half = 0; half < 2; ++half) {
      // The conversion is in fixed point with coefficients scaled by 256. Adding 128 before the
      // shift by 8 rounds to the nearest value. With neutral colour (U and V at 128), Y 16 gives
      // 0, and Y 235 gives 298 * 219 = 65262, then (65262 + 128) >> 8 = 255.
      const int c = 298 * (in[half * 2] - 16);
      unsigned char* out = &rgba[(pair * 2 + static_cast<std::size_t>(half)) * 4];
      // Strong colours can land below 0 or above 255, so each channel is clamped before it is
      // narrowed to a byte.
      out[0] = Clamp((c + 409 * e + 128) >> 8);
      out[1] = Clamp((c - 100 * d - 208 * e + 128) >> 8);
      out[2] = Clamp((c + 516 * d + 128) >> 8);
      out[3] = 255;
    }
  }
  return true;
}

bool DesktopCameraTexture::MjpegToRgba(std::string_view jpeg, int& width, int& height,
                                       std::vector<unsigned char>& rgba) {
  // Declared outside the if because jpeg becomes a view of it and is read by the decoder further
  // down.
  std::string patched;
  if (const std::size_t at = MissingTablesAt(jpeg); at != std::string_view::npos) {
    patched.reserve(jpeg.size() + sizeof kStandardTables);
    // The tables go in right before the start of scan marker, since a decoder must have them
    // before it reads the compressed data.
    patched.append(jpeg.substr(0, at));
    patched.append(reinterpret_cast<const char*>(kStandardTables), sizeof kStandardTables);
    patched.append(jpeg.substr(at));
    jpeg = patched;
  }
  // The decoder takes the length as an int, so a larger frame must be refused before the cast.
  if (jpeg.empty() || jpeg.size() > static_cast<std::size_t>(INT_MAX)) return false;
  int channels = 0;
  // The last argument asks for four channels whatever the JPEG holds, which is why the copy below
  // counts 4 bytes a pixel. Width and height are overwritten with the picture's own size.
  stbi_uc* decoded =
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(jpeg.data()),
                            static_cast<int>(jpeg.size()), &width, &height, &channels, 4);
  if (decoded == nullptr) return false;
  rgba.assign(decoded,
              decoded + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  stbi_image_free(decoded);
  return true;
}

void DesktopCameraTexture::Play() {
  if (is_playing()) return;
  // The name is looked up in the list from the last devices() call, so a camera must have been
  // listed before it can play.
  const std::string node = feeds_.NodeOf(device_name());
  if (node.empty()) {
    Log::Warning("Camera " + device_name() + ": no such camera");
    return;
  }
  // Start returns early without cleaning up, so Release has to close the descriptor and unmap
  // whatever buffers were reached. Without it, fd_ would stay open and is_playing() would report
  // true.
  if (!Start(node)) Release();
}

void DesktopCameraTexture::Stop() { Release(); }

bool DesktopCameraTexture::Start(const std::string& node) {
  // Opening without blocking is what lets Poll stop when no frame is waiting, instead of holding
  // up the program's frame.
  fd_ = ::open(node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    Log::Error("Camera " + device_name() + ": " + node + ": " + std::strerror(errno));
    return false;
  }
  v4l2_format format{};
  bool chosen = false;
  for (std::uint32_t wanted : {V4L2_PIX_FMT_MJPEG, V4L2_PIX_FMT_YUYV}) {
    // The driver writes its answer into this structure, so it is filled afresh for the second
    // attempt.
    format = {};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width =
        static_cast<std::uint32_t>(requested_width() > 0 ? requested_width() : kDefaultWidth);
    format.fmt.pix.height =
        static_cast<std::uint32_t>(requested_height() > 0 ? requested_height() : kDefaultHeight);
    format.fmt.pix.pixelformat = wanted;
    format.fmt.pix.field = V4L2_FIELD_ANY;
    // VIDIOC_S_FMT may succeed with a different pixel format put in place of the one asked for, so
    // success alone is not enough.
    if (Xioctl(fd_, VIDIOC_S_FMT, &format) == 0 && format.fmt.pix.pixelformat == wanted) {
      chosen = true;
      break;
    }
  }
  if (!chosen) {
    Log::Error("Camera " + device_name() + ": offers neither motion JPEG nor YUYV");
    return false;
  }
  format_ = format.fmt.pix.pixelformat;
  // The driver may also adjust the size. Its answer is kept, because YUYV data carries no
  // dimensions of its own.
  frame_width_ = static_cast<int>(format.fmt.pix.width);
  frame_height_ = static_cast<int>(format.fmt.pix.height);
  if (requested_fps() > 0) {
    v4l2_streamparm parameters{};
    parameters.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // The API takes the time per frame rather than the rate, so 30 frames a second is written as
    // 1/30.
    parameters.parm.capture.timeperframe.numerator = 1;
    parameters.parm.capture.timeperframe.denominator = static_cast<std::uint32_t>(requested_fps());
    // A camera that keeps its own rate still streams.
    Xioctl(fd_, VIDIOC_S_PARM, &parameters);
  }

  v4l2_requestbuffers request{};
  request.count = kBufferCount;
  request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  request.memory = V4L2_MEMORY_MMAP;
  if (Xioctl(fd_, VIDIOC_REQBUFS, &request) != 0 || request.count == 0) {
    Log::Error("Camera " + device_name() + ": cannot stream: " + std::strerror(errno));
    return false;
  }
  for (std::uint32_t i = 0; i < request.count; ++i) {
    v4l2_buffer buffer{};
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    buffer.index = i;
    if (Xioctl(fd_, VIDIOC_QUERYBUF, &buffer) != 0) return false;
    void* start =
        ::mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, buffer.m.offset);
    if (start == MAP_FAILED) return false;
    // Recorded before queueing, so that Release unmaps this buffer even if the next call fails.
    // The position in buffers_ equals the driver's index, which Poll relies on.
    buffers_.push_back({start, buffer.length});
    // The driver can fill only buffers that are queued, so all of them are handed over before
    // streaming starts.
    if (Xioctl(fd_, VIDIOC_QBUF, &buffer) != 0) return false;
  }
  v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  if (Xioctl(fd_, VIDIOC_STREAMON, &type) != 0) {
    Log::Error("Camera " + device_name() + ": cannot start: " + std::strerror(errno));
    return false;
  }
  return true;
}

// Undoes Start from whatever point it reached: streaming stops before the buffers are unmapped,
// and the descriptor closes last. With fd_ at -1 and no buffers left, a further call has no
// effect, so Stop and the destructor can both come here.
void DesktopCameraTexture::Release() {
  if (fd_ >= 0) {
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    Xioctl(fd_, VIDIOC_STREAMOFF, &type);
  }
  for (const Buffer& buffer : buffers_) ::munmap(buffer.start, buffer.length);
  buffers_.clear();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void DesktopCameraTexture::Poll() {
  if (fd_ < 0) return;
  // Only the newest frame is worth turning into pixels; the older ones go back at once.
  std::optional<v4l2_buffer> newest;
  while (true) {
    v4l2_buffer buffer{};
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    // With the descriptor non-blocking, this fails once no filled buffer is left, which is the
    // usual way out of the loop.
    if (Xioctl(fd_, VIDIOC_DQBUF, &buffer) != 0) break;
    if (buffer.index >= buffers_.size()) break;
    // With three frames waiting, the first two are queued again here and the third is left in
    // newest.
    if (newest) Xioctl(fd_, VIDIOC_QBUF, &*newest);
    newest = buffer;
  }
  if (!newest) return;
  const Buffer& mapped = buffers_[newest->index];
  // The view points straight into the mapped buffer without a copy. Its length is limited to the
  // mapping, whatever count the driver reports.
  const std::string_view bytes(static_cast<const char*>(mapped.start),
                               std::min<std::size_t>(newest->bytesused, mapped.length));
  bool ok = false;
  int width = frame_width_;
  int height = frame_height_;
  if (format_ == V4L2_PIX_FMT_MJPEG) {
    // Width and height go in by reference and come back as the JPEG's own size, which may differ
    // from the negotiated one.
    ok = MjpegToRgba(bytes, width, height, decoded_);
  } else {
    ok = YuyvToRgba(bytes, width, height, decoded_);
  }
  // The buffer goes back only after conversion, because the driver may overwrite it once it is
  // queued. This comes before the check of ok, so a bad frame does not cost the stream a buffer.
  Xioctl(fd_, VIDIOC_QBUF, &*newest);
  // A damaged frame is skipped; the previous one stays.
  if (!ok) return;
  SetSize(width, height);
  SetPixels(std::move(decoded_));
  // A moved-from vector has unspecified contents, so clearing it gives the next conversion a known
  // start.
  decoded_.clear();
  ++frame_count_;
}

}  // namespace hv

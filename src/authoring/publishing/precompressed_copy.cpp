#include "authoring/publishing/precompressed_copy.h"

#include <system_error>

#include "platform/storage/atomic_file.h"

#ifndef __EMSCRIPTEN__
#include <zlib.h>
#endif

namespace hv {

std::optional<std::string> PrecompressedCopy::Gzip(std::string_view bytes) {
#ifdef __EMSCRIPTEN__
  // The browser program never publishes, and has no zlib.
  (void)bytes;
  return std::nullopt;
#else
  if (bytes.size() < kSmallest) return std::nullopt;
  z_stream stream{};
  // 15 + 16: a gzip header and trailer around the deflate stream.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    return std::nullopt;
  }
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END || out.size() > bytes.size() / 10 * 9) return std::nullopt;
  return out;
#endif
}

Status PrecompressedCopy::WriteBeside(const std::filesystem::path& target, std::string_view bytes) {
  std::filesystem::path copy = target;
  copy += kSuffix;
  if (std::optional<std::string> gzip = Gzip(bytes)) return AtomicFile::Write(copy, *gzip);
  std::error_code error;
  std::filesystem::remove(copy, error);
  if (error) return Status::Failure("cannot be removed: " + error.message());
  return Status::Ok();
}

}  // namespace hv

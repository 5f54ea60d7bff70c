#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/render/font.h"

// A visit's own font file: any bytes are refused with a reason, or give a face whose letters
// measure and rasterise without an out-of-bounds read, a runaway recursion or a giant
// allocation.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const unsigned char> bytes(data, size);
  std::string error;
  const auto font = hv::Font::FromOutside(bytes, error);
  if (!font) {
    if (error.empty()) std::abort();
    return 0;
  }
  for (char32_t letter : {U'A', U'g', U'\u00E9', U'\u57CE', U'\U0001F600', char32_t{0}}) {
    if (!std::isfinite(font->Advance(letter, U'V', 20))) std::abort();
    const hv::GlyphBitmap glyph = font->Rasterise(letter, 48);
    if (glyph.coverage.size() != static_cast<std::size_t>(glyph.width) * glyph.height) std::abort();
  }
  return 0;
}

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace hv {

// Whether a font file from outside can be handed to stb_truetype, which trusts every offset
// and count it reads: each table it reads lies inside the file, each count it walks fits its
// table, the character map and every glyph outline can be read to their end, and composite
// glyphs neither refer to themselves nor grow past kMaxGlyphPoints. Fonts with PostScript
// (CFF) outlines are refused: only TrueType outlines are checked this way.
class FontFileCheck {
 public:
  // A CJK font with every letter is about 10 MB; a visit can subset it to the letters it uses.
  static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;
  static constexpr std::size_t kMaxGlyphPoints = 1 << 16;

  // Why the bytes are not a face that can be read safely, as the end of a sentence about the
  // file ("is not a TrueType or OpenType font"); nothing when they are.
  static std::optional<std::string> Problem(std::span<const unsigned char> bytes);
};

}  // namespace hv

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace hv {

// A glyph's coverage, one byte per pixel, top row first, and where it sits: `left` and `top`
// from the pen position on the baseline, y growing downwards as in the font's own bitmaps.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
};

// A TrueType face read with stb_truetype. Sizes are em sizes in pixels, as an interface font
// size is. Measuring needs nothing but the face, so layouts are the same headless and on screen.
class Font {
 public:
  // The face built into the binary (DejaVu Sans).
  static const Font& Default();

  // False when the bytes are not a face stb_truetype can read; every metric is then 0. The
  // bytes are trusted: they must outlive the font.
  explicit Font(std::span<const unsigned char> face);
  // A face from outside (a visit's own font file), checked by FontFileCheck first; null and
  // `error` set when it does not pass. Its letters are drawn in boxes taken from their points,
  // its kerning read from its "kern" table alone. The bytes must outlive the font.
  static std::unique_ptr<Font> FromOutside(std::span<const unsigned char> face, std::string& error);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool ok() const { return ok_; }

  // Above and below the baseline (descent positive), and from one baseline to the next.
  float Ascent(float size) const;
  float Descent(float size) const;
  float LineHeight(float size) const;
  // How far the pen moves after `codepoint`, with the kerning towards `next` (0 for none).
  float Advance(char32_t codepoint, char32_t next, float size) const;
  bool HasGlyph(char32_t codepoint) const;

  // Empty for a glyph without pixels (a space) or wider or higher than kMaxGlyphSide.
  GlyphBitmap Rasterise(char32_t codepoint, float size) const;
  static constexpr int kMaxGlyphSide = 2048;

 private:
  struct Face;
  float Scale(float size) const;
  // The glyph of `codepoint`, 0 (the missing-letter box) for none or for an index past the
  // face's glyphs, which a damaged character map may give.
  int Glyph(char32_t codepoint) const;
  GlyphBitmap RasteriseOutline(int glyph, float scale) const;

  std::span<const unsigned char> bytes_;
  Face* face_ = nullptr;
  bool ok_ = false;
  // Read from outside: checked, and drawn without trusting its glyph boxes.
  bool outside_ = false;
  int ascent_ = 0;
  int descent_ = 0;
  int line_gap_ = 0;
};

}  // namespace hv

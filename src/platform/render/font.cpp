#include "platform/render/font.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/font_file_check.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wcast-qual"
// The rasteriser's asserts check floating-point invariants that a damaged outline can miss by
// a hair; its writes stay inside the bitmap either way, as in any build without asserts. The
// reads they would guard are checked by FontFileCheck and Glyph().
#define STBTT_assert(x) ((void)0)
// Outline points as floats rather than 16-bit integers: a composite glyph's transform can carry
// a point past the 16-bit range, and the reader's conversion there would be out of range.
#define stbtt_vertex_type float
typedef struct {
  stbtt_vertex_type x, y, cx, cy, cx1, cy1;
  unsigned char type, padding;
} stbtt_vertex;
#define stbtt_vertex stbtt_vertex
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace hv {

std::span<const unsigned char> EmbeddedFontData();

// Wraps the library's font record so that the header need not include stb_truetype.
struct Font::Face {
  stbtt_fontinfo info;
};

const Font& Font::Default() {
  static const Font font(EmbeddedFontData());
  return font;
}

Font::Font(std::span<const unsigned char> face) : bytes_(face), face_(new Face{}) {
  // Checked before the library sees the data, because it takes a bare pointer and is never told
  // the length.
  if (bytes_.size() < 12) return;
  const int offset = stbtt_GetFontOffsetForIndex(bytes_.data(), 0);
  // The library answers with a negative offset when it finds no font at that index.
  if (offset < 0 || static_cast<std::size_t>(offset) >= bytes_.size()) return;
  if (!stbtt_InitFont(&face_->info, bytes_.data(), offset)) return;
  stbtt_GetFontVMetrics(&face_->info, &ascent_, &descent_, &line_gap_);
  ok_ = true;
}

std::unique_ptr<Font> Font::FromOutside(std::span<const unsigned char> face, std::string& error) {
  if (std::optional<std::string> problem = FontFileCheck::Problem(face)) {
    error = *problem;
    return nullptr;
  }
  auto font = std::make_unique<Font>(face);
  if (!font->ok()) {
    error = "is not a font this app can read";
    return nullptr;
  }
  // The positioning table's lookups are not checked; the older kerning table is.
  font->face_->info.gpos = 0;
  font->outside_ = true;
  return font;
}

Font::~Font() { delete face_; }

int Font::Glyph(char32_t codepoint) const {
  if (!ok_ || codepoint > 0x10FFFF) return 0;
  const int glyph = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint));
  return glyph > 0 && glyph < face_->info.numGlyphs ? glyph : 0;
}

float Font::Scale(float size) const {
  return ok_ && size > 0 ? stbtt_ScaleForMappingEmToPixels(&face_->info, size) : 0.0f;
}

float Font::Ascent(float size) const { return static_cast<float>(ascent_) * Scale(size); }
// The font's own descent is negative below the baseline, so it is negated here and subtracted in
// LineHeight. With an ascent of 1900, a descent of -480, no gap and a scale of 0.01, the results
// are 19, 4.8 and 23.8.
float Font::Descent(float size) const { return static_cast<float>(-descent_) * Scale(size); }
float Font::LineHeight(float size) const {
  return static_cast<float>(ascent_ - descent_ + line_gap_) * Scale(size);
}

bool Font::HasGlyph(char32_t codepoint) const { return Glyph(codepoint) != 0; }

float Font::Advance(char32_t codepoint, char32_t next, float size) const {
  if (!ok_) return 0;
  int advance = 0;
  int bearing = 0;
  const int glyph = Glyph(codepoint);
  stbtt_GetGlyphHMetrics(&face_->info, glyph, &advance, &bearing);
  const bool kerning = next && (face_->info.kern || face_->info.gpos);
  const int kern = kerning ? stbtt_GetGlyphKernAdvance(&face_->info, glyph, Glyph(next)) : 0;
  return static_cast<float>(advance + kern) * Scale(size);
}

GlyphBitmap Font::Rasterise(char32_t codepoint, float size) const {
  GlyphBitmap out;
  const float scale = Scale(size);
  if (scale <= 0) return out;
  const int glyph = Glyph(codepoint);
  if (outside_) return RasteriseOutline(glyph, scale);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&face_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
  if (x1 <= x0 || y1 <= y0) return out;
  if (x1 - x0 > kMaxGlyphSide || y1 - y0 > kMaxGlyphSide) return out;
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.left = x0;
  out.top = y0;
  out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  stbtt_MakeGlyphBitmap(&face_->info, out.coverage.data(), out.width, out.height, out.width, scale,
                        scale, glyph);
  return out;
}

// The rasteriser needs every point inside the bitmap, and a face from outside may declare a
// glyph box that does not hold its points: the box is taken from the points themselves.
GlyphBitmap Font::RasteriseOutline(int glyph, float scale) const {
  GlyphBitmap out;
  stbtt_vertex* vertices = nullptr;
  const int count = stbtt_GetGlyphShape(&face_->info, glyph, &vertices);
  if (count <= 0) {
    stbtt_FreeShape(&face_->info, vertices);
    return out;
  }
  float min_x = vertices[0].x, max_x = min_x, min_y = vertices[0].y, max_y = min_y;
  auto take = [&](float x, float y) {
    min_x = std::min(min_x, x);
    max_x = std::max(max_x, x);
    min_y = std::min(min_y, y);
    max_y = std::max(max_y, y);
  };
  for (int i = 0; i < count; ++i) {
    const stbtt_vertex& v = vertices[i];
    take(v.x, v.y);
    if (v.type == STBTT_vcurve || v.type == STBTT_vcubic) take(v.cx, v.cy);
    if (v.type == STBTT_vcubic) take(v.cx1, v.cy1);
  }
  // A damaged face's composite can throw its points far off; none of those is drawn.
  for (const float edge : {min_x * scale, max_x * scale, min_y * scale, max_y * scale}) {
    if (!(std::abs(edge) < 1e6f)) {
      stbtt_FreeShape(&face_->info, vertices);
      return out;
    }
  }
  const int x0 = static_cast<int>(std::floor(min_x * scale));
  const int y0 = static_cast<int>(std::floor(-max_y * scale));
  const int x1 = static_cast<int>(std::ceil(max_x * scale));
  const int y1 = static_cast<int>(std::ceil(-min_y * scale));
  // No letter of an interface is this large; a damaged face's can be.
  if (x1 > x0 && y1 > y0 && x1 - x0 <= kMaxGlyphSide && y1 - y0 <= kMaxGlyphSide) {
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.left = x0;
    out.top = y0;
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    stbtt__bitmap bitmap{out.width, out.height, out.width, out.coverage.data()};
    stbtt_Rasterize(&bitmap, 0.35f, vertices, count, scale, scale, 0, 0, x0, y0, 1, nullptr);
  }
  stbtt_FreeShape(&face_->info, vertices);
  return out;
}

}  // namespace hv

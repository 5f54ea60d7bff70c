#include "platform/render/texture_atlas.h"

#include <algorithm>
#include <cstring>

#include "platform/render/font_stack.h"
#include "platform/render/texture.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>
#pragma GCC diagnostic pop

namespace hv {

// The context keeps pointers into `nodes` and into itself, so a Packer must stay at one address;
// packers_ therefore holds it by unique_ptr.
struct TextureAtlas::Packer {
  stbrp_context context;
  std::vector<stbrp_node> nodes;
  Packer() : nodes(kPageSize) {
    stbrp_init_target(&context, kPageSize, kPageSize, nodes.data(), static_cast<int>(nodes.size()));
  }
};

TextureAtlas::TextureAtlas() { Reset(); }
TextureAtlas::~TextureAtlas() = default;

void TextureAtlas::Reset() {
  std::uint64_t next_revision = 1;
  // Revisions must go on rising across a reset, or a renderer could take a new page for the one it
  // has uploaded. With old pages at 7 and 9, the first new page gets 10.
  for (const Page& page : pages_) next_revision = std::max(next_revision, page.revision + 1);
  pages_.clear();
  packers_.clear();
  textures_.clear();
  glyphs_.clear();
  overflowed_ = false;
  const std::vector<std::uint8_t> white(4 * 4 * 4, 255);
  // An empty page has room for this block, so the result can be dereferenced unchecked.
  white_ = *Pack(white.data(), 4, 4, false);
  // Sample the middle of the white block only.
  white_.u0 = white_.u1 = (white_.u0 + white_.u1) / 2;
  white_.v0 = white_.v1 = (white_.v0 + white_.v1) / 2;
  for (Page& page : pages_) page.revision = next_revision;
}

void TextureAtlas::TrimIfFull() {
  if (overflowed_) Reset();
}

std::optional<TextureAtlas::Region> TextureAtlas::Pack(const std::uint8_t* pixels, int w, int h,
                                                       bool coverage) {
  const int padded_w = w + 2 * kPadding;
  const int padded_h = h + 2 * kPadding;
  // The index one past the last packer means that no existing page had room: a page is added there
  // and tried at once, until kMaxPages is reached.
  for (std::size_t p = 0; p <= packers_.size(); ++p) {
    if (p == packers_.size()) {
      if (static_cast<int>(pages_.size()) >= kMaxPages) break;
      packers_.push_back(std::make_unique<Packer>());
      Page page;
      page.rgba.assign(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0);
      // Starting from the last page's revision keeps a page added after a reset above the old ones
      // too.
      page.revision = pages_.empty() ? 1 : pages_.back().revision;
      pages_.push_back(std::move(page));
    }
    stbrp_rect rect{};
    rect.w = padded_w;
    rect.h = padded_h;
    if (!stbrp_pack_rects(&packers_[p]->context, &rect, 1) || !rect.was_packed) continue;
    Page& page = pages_[p];
    // Rows and columns of the padding repeat the nearest edge pixel.
    for (int y = 0; y < padded_h; ++y) {
      // With h = 10 the padded rows 0 to 13 read source rows 0, 0, 0 to 9, 9, 9.
      const int sy = std::clamp(y - kPadding, 0, h - 1);
      std::uint8_t* row =
          page.rgba.data() + (static_cast<std::size_t>(rect.y + y) * kPageSize + rect.x) * 4;
      for (int x = 0; x < padded_w; ++x) {
        const int sx = std::clamp(x - kPadding, 0, w - 1);
        const std::size_t source = static_cast<std::size_t>(sy) * w + sx;
        std::uint8_t* out = row + static_cast<std::size_t>(x) * 4;
        if (coverage) {
          out[0] = out[1] = out[2] = 255;
          out[3] = pixels[source];
        } else {
          std::memcpy(out, pixels + source * 4, 4);
        }
      }
    }
    ++page.revision;
    const float size = kPageSize;
    // The region leaves the padding out: a 10 pixel wide entry packed at x = 100 spans 102 to 112,
    // divided by 2048.
    return Region{static_cast<int>(p), (rect.x + kPadding) / size, (rect.y + kPadding) / size,
                  (rect.x + kPadding + w) / size, (rect.y + kPadding + h) / size};
  }
  overflowed_ = true;
  return std::nullopt;
}

std::optional<TextureAtlas::Region> TextureAtlas::Place(const Texture& texture) {
  if (texture.empty()) return white_;
  if (texture.width() > kMaxPictureSize || texture.height() > kMaxPictureSize) return std::nullopt;
  const bool* key = texture.liveness().get();
  auto it = textures_.find(key);
  if (it != textures_.end() && it->second.revision == texture.revision()) return it->second.region;
  // Made here, at the first frame that shows it, for a picture decoded at need.
  const std::vector<std::uint8_t>& pixels = texture.pixels();
  if (pixels.empty()) return white_;
  TextureEntry entry;
  entry.alive = texture.liveness();
  entry.revision = texture.revision();
  entry.region = Pack(pixels.data(), texture.width(), texture.height(), false);
  // One that did not fit is tried again after the next trim, not at every frame.
  textures_[key] = entry;
  // The page holds a copy now.
  texture.ReleasePixels();
  return entry.region;
}

std::optional<TextureAtlas::Glyph> TextureAtlas::PlaceGlyph(char32_t codepoint, int pixel_size) {
  const FontStack& fonts = *FontStack::Current();
  if (fonts.id() != glyph_fonts_) {
    glyphs_.clear();
    glyph_fonts_ = fonts.id();
  }
  const auto key = std::make_pair(codepoint, pixel_size);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  std::optional<Glyph> glyph;
  GlyphBitmap bitmap = fonts.Rasterise(codepoint, static_cast<float>(pixel_size));
  if (bitmap.width > 0 && bitmap.width <= kMaxPictureSize && bitmap.height <= kMaxPictureSize) {
    if (auto region = Pack(bitmap.coverage.data(), bitmap.width, bitmap.height, true)) {
      glyph = Glyph{*region, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
    }
  }
  glyphs_[key] = glyph;
  return glyph;
}

}  // namespace hv

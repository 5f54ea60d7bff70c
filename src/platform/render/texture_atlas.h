#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/core/rect.h"

namespace hv {

class Texture;

// Pages of small pictures and glyphs packed together, so that an interface screen draws from
// one texture in a handful of calls. Pictures larger than kMaxPictureSize, and any that no
// longer fit, are left to be drawn from their own texture. Each page keeps its pixels and a
// revision; a renderer uploads a page again when its revision moves.
class TextureAtlas {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kMaxPictureSize = 1024;
  static constexpr int kMaxPages = 4;
  // Pixels around each entry repeat its edge, so linear filtering never reads a neighbour.
  static constexpr int kPadding = 2;

  struct Page {
    std::vector<std::uint8_t> rgba;  // kPageSize² pixels, top row first
    std::uint64_t revision = 0;
  };
  // Where an entry is: its page and its corners in texture coordinates (v = 0 at the top).
  struct Region {
    int page = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  };
  struct Glyph {
    Region region;
    int width = 0, height = 0, left = 0, top = 0;  // as GlyphBitmap has them
  };

  TextureAtlas();
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // A white area for plain colours.
  Region White() const { return white_; }
  // The texture's area, packing its pixels at first use and again after they changed. Nothing
  // for a texture that is drawn from its own texture; white for one without pixels.
  std::optional<Region> Place(const Texture& texture);
  // A glyph of the installed faces (FontStack) at a size in pixels, rasterised at first use;
  // nothing for an empty glyph (a space) or one that did not fit.
  std::optional<Glyph> PlaceGlyph(char32_t codepoint, int pixel_size);

  // Starts again with empty pages when something no longer fitted since the last call; the
  // renderer calls it between frames, never while a frame holds regions.
  void TrimIfFull();

  const std::vector<Page>& pages() const { return pages_; }

 private:
  struct Packer;
  struct TextureEntry {
    std::shared_ptr<const bool> alive;
    std::uint64_t revision = 0;
    std::optional<Region> region;
  };

  void Reset();
  // Copies a w × h block (4 bytes a pixel, or 1 when `coverage`) into a free spot.
  std::optional<Region> Pack(const std::uint8_t* pixels, int w, int h, bool coverage);

  std::vector<Page> pages_;
  std::vector<std::unique_ptr<Packer>> packers_;
  Region white_;
  bool overflowed_ = false;
  std::map<const bool*, TextureEntry> textures_;
  std::map<std::pair<char32_t, int>, std::optional<Glyph>> glyphs_;
  // The faces the glyphs came from: another stack draws other glyphs for the same letters.
  std::uint64_t glyph_fonts_ = 0;
};

}  // namespace hv

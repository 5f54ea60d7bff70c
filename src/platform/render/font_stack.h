#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/font.h"

namespace hv {

// The faces a text is drawn with: a visit's own faces in the order it gives them, then the
// built-in one. Each letter comes from the first face that has it, and a letter that none has
// is the first face's box. Lines keep the first face's ascent, descent and line height, so they
// do not move when a letter from another face appears. Layout, the glyph atlas and the coverage
// check all ask the installed stack, so what is measured is what is drawn.
class FontStack {
 public:
  // The built-in face alone.
  FontStack();
  ~FontStack();
  FontStack(const FontStack&) = delete;
  FontStack& operator=(const FontStack&) = delete;

  // Adds a face from outside before the built-in one and after those added earlier; why not
  // (FontFileCheck's reason) when the bytes are not a face that can be read safely.
  std::optional<std::string> Add(std::string bytes);

  // The faces in the order they are tried, the built-in one last.
  const std::vector<const Font*>& faces() const { return faces_; }
  const Font& primary() const { return *faces_.front(); }
  const Font& FaceFor(char32_t codepoint) const;
  bool HasGlyph(char32_t codepoint) const;

  float Ascent(float size) const { return primary().Ascent(size); }
  float Descent(float size) const { return primary().Descent(size); }
  float LineHeight(float size) const { return primary().LineHeight(size); }
  // Kerned towards `next` only when both letters come from the same face.
  float Advance(char32_t codepoint, char32_t next, float size) const;
  GlyphBitmap Rasterise(char32_t codepoint, float size) const;

  // Differs between any two stacks and after each Add, so a cache of glyphs can tell.
  std::uint64_t id() const { return id_; }

  // The installed stack, or one with the built-in face alone; never null.
  static FontStack* Current();
  static void Install(FontStack* stack);

 private:
  std::vector<std::unique_ptr<std::string>> bytes_;
  std::vector<std::unique_ptr<Font>> owned_;
  std::vector<const Font*> faces_;
  std::uint64_t id_ = 0;
};

}  // namespace hv

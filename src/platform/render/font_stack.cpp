#include "platform/render/font_stack.h"

#include <atomic>

namespace hv {
namespace {

std::uint64_t NextId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

FontStack* installed = nullptr;

}  // namespace

FontStack::FontStack() : faces_{&Font::Default()}, id_(NextId()) {}
FontStack::~FontStack() = default;

std::optional<std::string> FontStack::Add(std::string bytes) {
  auto kept = std::make_unique<std::string>(std::move(bytes));
  const std::span<const unsigned char> face(reinterpret_cast<const unsigned char*>(kept->data()),
                                            kept->size());
  std::string error;
  std::unique_ptr<Font> font = Font::FromOutside(face, error);
  if (!font) return error;
  faces_.insert(faces_.end() - 1, font.get());
  owned_.push_back(std::move(font));
  bytes_.push_back(std::move(kept));
  id_ = NextId();
  return std::nullopt;
}

const Font& FontStack::FaceFor(char32_t codepoint) const {
  if (faces_.size() > 1) {
    for (const Font* face : faces_) {
      if (face->HasGlyph(codepoint)) return *face;
    }
  }
  return primary();
}

bool FontStack::HasGlyph(char32_t codepoint) const {
  for (const Font* face : faces_) {
    if (face->HasGlyph(codepoint)) return true;
  }
  return false;
}

float FontStack::Advance(char32_t codepoint, char32_t next, float size) const {
  const Font& face = FaceFor(codepoint);
  if (next && faces_.size() > 1 && &FaceFor(next) != &face) next = 0;
  return face.Advance(codepoint, next, size);
}

GlyphBitmap FontStack::Rasterise(char32_t codepoint, float size) const {
  return FaceFor(codepoint).Rasterise(codepoint, size);
}

FontStack* FontStack::Current() {
  static FontStack built_in;
  return installed ? installed : &built_in;
}

void FontStack::Install(FontStack* stack) { installed = stack; }

}  // namespace hv

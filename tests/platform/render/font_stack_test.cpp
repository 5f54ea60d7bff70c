#include "platform/render/font_stack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/render/texture_atlas.h"
#include "platform/system/scoped_service.h"
#include "platform/toolkit/text_layout.h"
#include "support/temp_folder.h"

namespace hv::test {
namespace {

constexpr char32_t kCastle = U'\u57CE';  // 城, which the built-in face lacks

// Four CJK letters cut from a Debian font (castle_letters.md).
std::string CastleLetters() {
  return TempFolder::Read(std::filesystem::path(__FILE__).parent_path() / "castle_letters.ttf");
}

std::unique_ptr<FontStack> WithCastleLetters() {
  auto stack = std::make_unique<FontStack>();
  const std::optional<std::string> error = stack->Add(CastleLetters());
  EXPECT_FALSE(error) << *error;
  return stack;
}

TEST(FontStackTest, EachLetterComesFromTheFirstFaceThatHasIt) {
  const auto stack = WithCastleLetters();
  ASSERT_EQ(stack->faces().size(), 2u);
  const Font& castle = *stack->faces()[0];
  const Font& built_in = Font::Default();
  EXPECT_EQ(stack->faces()[1], &built_in);
  EXPECT_FALSE(built_in.HasGlyph(kCastle));
  EXPECT_EQ(&stack->FaceFor(kCastle), &castle);
  EXPECT_EQ(&stack->FaceFor(U'A'), &built_in);
  // A letter no face has is the first face's box.
  EXPECT_EQ(&stack->FaceFor(U'\uE000'), &castle);
  EXPECT_FALSE(stack->HasGlyph(U'\uE000'));

  // Measured letter by letter from the face each comes from; the lines keep the first face's
  // height whatever letters they hold.
  const TextLayout mixed = TextLayout::Make("A\u57CEV", 40, 0, stack.get());
  ASSERT_EQ(mixed.glyphs().size(), 3u);
  EXPECT_FLOAT_EQ(mixed.glyphs()[1].x, built_in.Advance(U'A', 0, 40));
  EXPECT_FLOAT_EQ(mixed.glyphs()[2].x - mixed.glyphs()[1].x, castle.Advance(kCastle, 0, 40));
  EXPECT_FLOAT_EQ(mixed.line_height(), castle.LineHeight(40));
  EXPECT_FLOAT_EQ(TextLayout::Make("AV", 40, 0, stack.get()).line_height(), castle.LineHeight(40));
  // Kerning still applies between two letters of one face.
  EXPECT_FLOAT_EQ(TextLayout::Make("AV", 40, 0, stack.get()).width(),
                  TextLayout::Make("AV", 40, 0).width());
}

TEST(FontStackTest, WithoutFacesOfItsOwnItMeasuresAsTheBuiltInFace) {
  const FontStack stack;
  const Font& built_in = Font::Default();
  for (const char32_t c : std::u32string(U"AVé…\u57CE")) {
    EXPECT_EQ(stack.Advance(c, U'V', 31), built_in.Advance(c, U'V', 31));
  }
  EXPECT_EQ(stack.LineHeight(31), built_in.LineHeight(31));
  EXPECT_EQ(FontStack::Current()->faces().size(), 1u);
}

TEST(FontStackTest, TheAtlasDrawsTheInstalledFacesGlyphsAndFollowsAChange) {
  const auto stack = WithCastleLetters();
  const GlyphBitmap box = Font::Default().Rasterise(kCastle, 48);
  const GlyphBitmap letter = stack->faces()[0]->Rasterise(kCastle, 48);
  ASSERT_GT(letter.width, 0);
  ASSERT_NE(letter.coverage, box.coverage);

  TextureAtlas atlas;
  auto drawn = [&atlas] {
    const std::optional<TextureAtlas::Glyph> glyph = atlas.PlaceGlyph(kCastle, 48);
    EXPECT_TRUE(glyph);
    GlyphBitmap out;
    if (!glyph) return out;
    out.width = glyph->width;
    out.height = glyph->height;
    const TextureAtlas::Page& page = atlas.pages()[static_cast<std::size_t>(glyph->region.page)];
    const int x0 = static_cast<int>(glyph->region.u0 * TextureAtlas::kPageSize + 0.5f);
    const int y0 = static_cast<int>(glyph->region.v0 * TextureAtlas::kPageSize + 0.5f);
    for (int y = 0; y < out.height; ++y) {
      for (int x = 0; x < out.width; ++x) {
        const std::size_t at =
            (static_cast<std::size_t>(y0 + y) * TextureAtlas::kPageSize + (x0 + x)) * 4 + 3;
        out.coverage.push_back(page.rgba[at]);
      }
    }
    return out;
  };
  EXPECT_EQ(drawn().coverage, box.coverage);
  {
    ScopedService<FontStack> installed(stack.get());
    EXPECT_EQ(drawn().coverage, letter.coverage);
  }
  EXPECT_EQ(drawn().coverage, box.coverage);
}

}  // namespace
}  // namespace hv::test

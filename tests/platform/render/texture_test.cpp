#include "platform/render/texture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/texture_atlas.h"

namespace hv {
namespace {

// A 2 × 2 picture whose source counts how often it was asked.
struct CountedSource {
  int calls = 0;
  std::vector<std::uint8_t> gives = std::vector<std::uint8_t>(2 * 2 * 4, 200);
  Texture::PixelSource source() {
    return [this] {
      ++calls;
      return gives;
    };
  }
};

TEST(TextureTest, ASourcedPictureIsDecodedAtFirstNeedAndLetGoOnceCopied) {
  CountedSource counted;
  Texture texture("map", 2, 2, counted.source());
  EXPECT_EQ(counted.calls, 0);
  EXPECT_FALSE(texture.empty());

  TextureAtlas atlas;
  const std::optional<TextureAtlas::Region> first = atlas.Place(texture);
  ASSERT_TRUE(first.has_value());
  EXPECT_NE(first->u0, atlas.White().u0);
  EXPECT_EQ(counted.calls, 1);
  // The page holds the picture: frame after frame, nothing is decoded again.
  for (int frame = 0; frame < 3; ++frame) atlas.Place(texture);
  EXPECT_EQ(counted.calls, 1);
  EXPECT_EQ(texture.revision(), 0u);

  // Asked for once more (a renderer that lost its copy), the pixels are made again.
  EXPECT_EQ(texture.pixels().size(), 16u);
  EXPECT_EQ(counted.calls, 2);
}

TEST(TextureTest, ASourceThatFailsIsAskedOnceAndDrawsPlain) {
  for (std::vector<std::uint8_t> gives :
       {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>(3 * 4, 1)}) {  // wrong size
    CountedSource counted;
    counted.gives = gives;
    Texture texture("broken", 2, 2, counted.source());
    TextureAtlas atlas;
    for (int frame = 0; frame < 3; ++frame) {
      const std::optional<TextureAtlas::Region> region = atlas.Place(texture);
      ASSERT_TRUE(region.has_value());
      EXPECT_EQ(region->u0, atlas.White().u0);
    }
    EXPECT_EQ(counted.calls, 1);
    EXPECT_TRUE(texture.empty());
  }
}

TEST(TextureTest, PixelsSetByHandAreKeptWhateverARendererDoes) {
  CountedSource counted;
  Texture texture("feed", 2, 2, counted.source());
  texture.SetPixels(std::vector<std::uint8_t>(16, 7));
  texture.ReleasePixels();
  ASSERT_EQ(texture.pixels().size(), 16u);
  EXPECT_EQ(texture.pixels()[0], 7);
  EXPECT_EQ(counted.calls, 0);

  Texture plain("plain", 2, 2, std::vector<std::uint8_t>(16, 9));
  plain.ReleasePixels();
  EXPECT_EQ(plain.pixels().size(), 16u);
}

}  // namespace
}  // namespace hv

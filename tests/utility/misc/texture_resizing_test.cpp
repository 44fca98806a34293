/*
 * Resizes small textures whose colours encode their own coordinates, so each result shows which
 * source pixels were read. The tests cover both sampling modes, the split of rows into bands for
 * threads, and the refusal of unusable sizes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/log_capture.h"
#include "utility/misc/texture_resizing.h"

using namespace engine;
using Gadrin::TextureResizing;
using Band = TextureResizing::ThreadData;

namespace {

/// Each pixel's red is its x, green its y.
Texture2D Numbered(int width, int height) {
    // Coordinates are stored in byte channels, so neither side may exceed 256.
    Texture2D texture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture.SetPixel(x, y, Color32(x, y, 0, 255));
    return texture;
}

}  // namespace

TEST(TextureResizing, PointSamplingTakesTheNearestSourcePixels) {
    Texture2D texture = Numbered(4, 4);
    // The ratio is 4 / 2 = 2, so destination pixel (1, 1) reads source pixel (2, 2).
    TextureResizing::Point(texture, 2, 2);
    ASSERT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.GetPixel(0, 0), Color32(0, 0, 0, 255));
    EXPECT_EQ(texture.GetPixel(1, 0), Color32(2, 0, 0, 255));
    EXPECT_EQ(texture.GetPixel(0, 1), Color32(0, 2, 0, 255));
    EXPECT_EQ(texture.GetPixel(1, 1), Color32(2, 2, 0, 255));

    Texture2D five = Numbered(5, 5);
    // 5 * 0.5 = 2.5 is cut down to 2.
    TextureResizing::Point(five, 0.5f);
    EXPECT_EQ(five.width(), 2);
    EXPECT_EQ(five.height(), 2);
}

TEST(TextureResizing, BilinearSamplingBlendsAndNeverReadsPastTheSource) {
    Texture2D texture = Numbered(3, 3);
    TextureResizing::Bilinear(texture, 5, 5);
    // ratio 2 / 5: destination pixel 4 lies at 1.6, between source pixels 1 and 2.
    Color32 corner = texture.GetPixel(4, 4);
    // The blend of 1 and 2 at 1.6 is 1.6, and 2 shows that it is rounded, not truncated.
    EXPECT_EQ(corner.r, 2);
    EXPECT_EQ(corner.g, 2);
    // Enlarging a lot many times over; every read stays inside the source (checked by the sanitizers).
    Texture2D big = Numbered(7, 3);
    TextureResizing::Bilinear(big, 301, 97);
    // The last column lies at 300 * 6 / 301, about 5.98, which rounds to 6.
    EXPECT_EQ(big.GetPixel(300, 96).r, 6);
    EXPECT_EQ(big.GetPixel(300, 96).g, 2);
    Texture2D tall = Numbered(2, 2);
    TextureResizing::Bilinear(tall, 1, 1000);
    EXPECT_EQ(tall.height(), 1000);
}

TEST(TextureResizing, BandsSplitTheRowsWithTheRemainderOnTheCaller) {
    // Ten rows over four cores give 10 / 4 = 2 each, and the last band also takes the 2 left over.
    EXPECT_EQ(TextureResizing::Bands(4, 10), (std::vector<Band>{{0, 2}, {2, 4}, {4, 6}, {6, 10}}));
    // Never more bands than rows, so no band is empty.
    EXPECT_EQ(TextureResizing::Bands(8, 3), (std::vector<Band>{{0, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(TextureResizing::Bands(8, 1), (std::vector<Band>{{0, 1}}));
    EXPECT_EQ(TextureResizing::Bands(0, 5), (std::vector<Band>{{0, 5}})) << "an unknown core count";
}

TEST(TextureResizing, BadSizesLeaveTheTextureAsItIs) {
    velmora::testing::LogCapture log;
    Texture2D texture = Numbered(4, 4);
    TextureResizing::Point(texture, 0, 3);
    Texture2D thin = Numbered(1, 4);
    // A source one pixel wide has no second column to blend with, so the call is refused.
    TextureResizing::Bilinear(thin, 2, 2);
    EXPECT_EQ(texture.width(), 4);
    EXPECT_EQ(thin.width(), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

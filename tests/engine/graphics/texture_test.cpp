/*
 * Drives Texture2D through its pixel reads and writes, its encoders and its loaders, comparing
 * colours texel by texel. Row 0 is the bottom row throughout. Tests that need a file write it with
 * the helpers below, load it by path and remove it at the end. Two of them also capture the log,
 * to count the errors that unreadable files cause.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/graphics/texture.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

// The names are fixed, so a file left by an earlier run is found again and overwritten.
std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("velmora-texture-" + name);
}

void WriteFile(const std::filesystem::path& path, const void* data, std::size_t size) {
    // Binary mode keeps image bytes that look like line ends from being translated on platforms
    // that do so. The stream closes on return, so a caller can load the file at once.
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

/// An SVG file of that text in the temporary folder.
std::filesystem::path SvgFile(const std::string& name, const char* svg) {
    auto path = TempFile(name);
    WriteFile(path, svg, std::strlen(svg));
    return path;
}

}  // namespace

TEST(Texture, PixelsClampAtTheEdgesAndSampleBilinearBetweenCentres) {
    Texture2D texture(2, 1);
    texture.SetPixel(0, 0, Color32(0, 0, 0, 255));
    texture.SetPixel(1, 0, Color32(255, 255, 255, 255));
    texture.SetPixel(5, 0, Color32(9, 9, 9, 9));  // outside: ignored
    // Both reads clamp: x = -3 gives column 0, and (7, 4) gives column 1 of row 0. The second also
    // shows that the write at x = 5 was dropped and not clamped onto the last texel.
    EXPECT_EQ(texture.GetPixel(-3, 0), Color32(0, 0, 0, 255));
    EXPECT_EQ(texture.GetPixel(7, 4), Color32(255, 255, 255, 255));
    // Two texels across have their centres at u = 0.25 and 0.75, so u = 0.5 mixes black and white
    // equally.
    EXPECT_NEAR(texture.GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-3f);
    EXPECT_NEAR(texture.GetPixelBilinear(0.25f, 0.5f).r, 0.0f, 1e-3f) << "a texel's centre is the texel";
    texture.repeat = true;
    // Column 2 wraps to 2 - 2 = 0, the black texel; clamping would have given the white one.
    EXPECT_EQ(texture.GetPixel(2, 0), Color32(0, 0, 0, 255));
}

TEST(Texture, ABlankTextureReadsTransparentBlackUntilWrittenAndAfterAResize) {
    Texture2D texture(3, 2);
    EXPECT_EQ(texture.GetPixel(1, 1), Color32(0, 0, 0, 0));
    // Read through the const accessor, a texture nobody has written must still show its full 3 x 2
    // = 6 entries.
    EXPECT_EQ(std::as_const(texture).pixels().size(), 6u);
    texture.SetPixels32(std::vector<Color32>(6, Color32(1, 2, 3, 4)));
    EXPECT_EQ(texture.GetPixel(2, 1), Color32(1, 2, 3, 4));
    texture.Reinitialize(2, 2);
    EXPECT_EQ(texture.GetPixel(1, 1), Color32(0, 0, 0, 0));
    // A single write to a blank texture has to leave the other three texels transparent black, not
    // undefined.
    texture.SetPixel(1, 1, Color32(9, 9, 9, 9));
    EXPECT_EQ(texture.pixels().size(), 4u);
    EXPECT_EQ(texture.GetPixel(1, 1), Color32(9, 9, 9, 9));
    EXPECT_EQ(texture.GetPixel(0, 0), Color32(0, 0, 0, 0));
}

TEST(Texture, PngRoundTripKeepsRowsBottomUpAndJpgDecodes) {
    Texture2D texture(3, 2);
    // Opposite corners in different colours catch a flip: turned over in just one of encoder and
    // loader, the red would come back at (0, 1). The alpha of 128 shows that translucency survives
    // too.
    texture.SetPixel(0, 0, Color32(255, 0, 0, 255));  // bottom left
    texture.SetPixel(2, 1, Color32(0, 0, 255, 128));  // top right
    std::vector<unsigned char> png = texture.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    auto path = TempFile("round.png");
    WriteFile(path, png.data(), png.size());
    auto loaded = Texture2D::Load(path.string());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->height(), 2);
    EXPECT_EQ(loaded->GetPixel(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(loaded->GetPixel(2, 1), Color32(0, 0, 255, 128));

    Texture2D grey(16, 16);
    // JPEG is lossy, so a flat colour is used and read back within 4 levels of 150.
    for (Color32& pixel : grey.pixels()) pixel = Color32(100, 150, 200, 255);
    std::vector<unsigned char> jpg = grey.EncodeToJPG(90);
    ASSERT_GT(jpg.size(), 2u);
    // A JPEG stream opens with the bytes FF D8.
    EXPECT_EQ(jpg[0], 0xFF);
    EXPECT_EQ(jpg[1], 0xD8);
    auto jpgPath = TempFile("grey.jpg");
    WriteFile(jpgPath, jpg.data(), jpg.size());
    auto decoded = Texture2D::Load(jpgPath.string());
    ASSERT_NE(decoded, nullptr);
    EXPECT_NEAR(decoded->GetPixel(8, 8).g, 150, 4);
    std::filesystem::remove(path);
    std::filesystem::remove(jpgPath);
}

TEST(Texture, SvgRasterisesAtTheAskedSizeAndMissingFilesLogOnce) {
    // Twice as wide as high: a red square on the left half, nothing on the right.
    const char* svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10' viewBox='0 0 20 10'>"
        "<rect x='0' y='0' width='10' height='10' fill='#ff0000'/></svg>";
    auto path = SvgFile("half.svg", svg);
    auto texture = Texture2D::LoadSvg(path.string(), 64, 32);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->height(), 32);
    // 64 pixels over 20 units is 3.2 a unit, so the square fills columns 0 to 31: column 4 is well
    // inside it and column 60 well outside.
    EXPECT_EQ(texture->GetPixel(4, 16).r, 255);
    EXPECT_GT(texture->GetPixel(4, 16).a, 200);
    EXPECT_LT(texture->GetPixel(60, 16).a, 10);
    std::filesystem::remove(path);

    // Capturing starts after the good load, so the count is of the two failed ones, one error
    // each.
    velmora::testing::LogCapture log;
    EXPECT_EQ(Texture2D::Load("/nonexistent/picture.png"), nullptr);
    EXPECT_EQ(Texture2D::LoadSvg("/nonexistent/icon.svg", 8, 8), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(Texture, SvgPixelsLeftToTheFileComeBackTheSameAndAGoneFileReadsTransparentWithOneLine) {
    const char* svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10' viewBox='0 0 20 10'>"
        "<circle cx='5' cy='5' r='4' fill='#30c060'/><rect x='12' y='2' width='6' height='3' "
        "fill='#2040f0'/></svg>";
    auto path = SvgFile("left.svg", svg);
    auto texture = Texture2D::LoadSvg(path.string(), 40, 20);
    ASSERT_NE(texture, nullptr);
    const std::vector<Color32> made = texture->pixels();
    texture->LeavePixelsToFile();
    EXPECT_EQ(texture->GetPixel(10, 10), made[10 * 40 + 10]) << "read again from the file";
    EXPECT_EQ(texture->pixels(), made);

    // Once written, the pixels are the texture's own: asked to leave them again, it keeps them.
    texture->LeavePixelsToFile();
    // This write comes while the pixels are left to the file. They must be read back before it
    // lands, or the rest of the picture would be lost, which the check of (30, 13) below would
    // show.
    texture->SetPixel(1, 1, Color32(1, 2, 3, 4));
    texture->LeavePixelsToFile();
    EXPECT_EQ(texture->GetPixel(1, 1), Color32(1, 2, 3, 4));
    EXPECT_EQ(texture->GetPixel(30, 13), made[13 * 40 + 30]);

    // A texture of its own making has no file to leave its pixels to.
    Texture2D plain(2, 2);
    plain.SetPixel(0, 0, Color32(9, 9, 9, 9));
    plain.LeavePixelsToFile();
    EXPECT_EQ(plain.GetPixel(0, 0), Color32(9, 9, 9, 9));

    auto gone = Texture2D::LoadSvg(path.string(), 40, 20);
    ASSERT_NE(gone, nullptr);
    // The pixels are given up while the file still exists, so its removal is noticed at the next
    // read and not at loading.
    gone->LeavePixelsToFile();
    std::filesystem::remove(path);
    velmora::testing::LogCapture log;
    EXPECT_EQ(gone->GetPixel(10, 10), Color32(0, 0, 0, 0));
    EXPECT_EQ(gone->pixels().size(), made.size());
    // Two reads came before this, GetPixel and pixels(), yet the count is that of one failure: the
    // second read logs nothing more.
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << "the file, then the texture's pixels";
}

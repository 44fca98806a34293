// The atlas that the interface and the effects draw from: how it packs, grows and frees, and that what
// is drawn from it reads as the textures themselves do, edges and all, in one call.

#include "engine/graphics/detail/texture_atlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/graphics/font.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/text_mesh.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"
#include "render_fixture.h"

using namespace engine;
using namespace velmora::testing;

namespace {

using detail::AtlasPlace;
using detail::TextureAtlas;

std::unique_ptr<Texture2D> Solid(int width, int height, Color32 color) {
    auto texture = std::make_unique<Texture2D>(width, height);
    for (Color32& pixel : texture->pixels()) pixel = color;
    texture->Apply();
    return texture;
}

/// A copy's pixels with its ring, in layer pixels.
struct Room {
    int layer, x0, y0, x1, y1;
};

Room RoomOf(const AtlasPlace& place) {
    constexpr float size = TextureAtlas::kLayerSize;
    constexpr int ring = TextureAtlas::kRing;
    int x = static_cast<int>(std::lround(place.offset.x * size));
    int y = static_cast<int>(std::lround(place.offset.y * size));
    int w = static_cast<int>(std::lround(place.scale.x * size));
    int h = static_cast<int>(std::lround(place.scale.y * size));
    return {static_cast<int>(place.layer), x - ring, y - ring, x + w + ring, y + h + ring};
}

bool Overlap(const Room& a, const Room& b) {
    return a.layer == b.layer && a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

TEST(TextureAtlasTest, PacksTexturesApartGrowsForMoreAndTakesInOnlyWhatBelongs) {
    SharedDevice().MakeCurrent();
    TextureAtlas atlas;
    std::vector<std::unique_ptr<Texture2D>> textures;
    std::vector<Room> rooms;
    // Assorted sizes, more than the first layers hold, and glyph pages among them.
    for (int i = 0; i < 90; ++i) {
        const bool page = i % 15 == 7;
        int side = page ? Font::kPageSize : 1 + (i * 37) % 300;
        textures.push_back(Solid(side, page ? side : 1 + (i * 53) % 200, Color32(255, 255, 255, 255)));
        AtlasPlace place = atlas.Place(*textures.back());
        ASSERT_TRUE(place.inAtlas()) << "texture " << i;
        Room room = RoomOf(place);
        EXPECT_GE(room.x0, 0);
        EXPECT_GE(room.y0, 0);
        EXPECT_LE(room.x1, TextureAtlas::kLayerSize);
        EXPECT_LE(room.y1, TextureAtlas::kLayerSize);
        for (std::size_t j = 0; j < rooms.size(); ++j)
            EXPECT_FALSE(Overlap(room, rooms[j])) << "textures " << i << " and " << j;
        rooms.push_back(room);
    }
    int layers = 0;
    for (const Room& room : rooms) layers = std::max(layers, room.layer + 1);
    EXPECT_GT(layers, 2) << "it grew, layer by layer, to take them all";

    // What it leaves out is drawn from its own texture.
    auto repeating = Solid(8, 8, Color32(255, 0, 0, 255));
    repeating->repeat = true;
    auto unfiltered = Solid(8, 8, Color32(255, 0, 0, 255));
    unfiltered->smooth = false;
    auto wide = Solid(600, 8, Color32(255, 0, 0, 255));
    for (const Texture2D* texture : {repeating.get(), unfiltered.get(), wide.get()})
        EXPECT_FALSE(atlas.Place(*texture).inAtlas());

    // Gone textures free their room: with all of them gone, the next starts the first layer again.
    textures.clear();
    auto next = Solid(4, 4, Color32(255, 255, 255, 255));
    Room room = RoomOf(atlas.Place(*next));
    EXPECT_EQ(room.layer, 0);
    EXPECT_EQ(room.x0, 0);
    EXPECT_EQ(room.y0, 0);
    atlas.Release();
}

TEST(TextureAtlasTest, GrowsALayerAtATimeAndLetsLastLayersLeftEmptyGo) {
    SharedDevice().MakeCurrent();
    TextureAtlas atlas;
    // Four pages fill a layer: nine take three layers, not the four that doubling would make.
    std::vector<std::unique_ptr<Texture2D>> pages;
    for (int i = 0; i < 9; ++i) {
        pages.push_back(
            Solid(Font::kPageSize, Font::kPageSize, Color32(10, 20, static_cast<std::uint8_t>(i), 255)));
        EXPECT_EQ(RoomOf(atlas.Place(*pages.back())).layer, i / 4);
        EXPECT_EQ(atlas.layers(), i / 4 + 1);
    }

    // The last layer's page goes: the layer goes once it has stood empty long enough, and the copies on the
    // others read as before.
    pages[8].reset();
    for (int frame = 1; frame < TextureAtlas::kEmptyFrames; ++frame) atlas.Trim();
    EXPECT_EQ(atlas.layers(), 3) << "not before it has stood empty long enough";
    atlas.Trim();
    EXPECT_EQ(atlas.layers(), 2);
    std::vector<Color32> copy;
    for (int kept : {0, 7}) {
        ASSERT_TRUE(atlas.Read(pages[static_cast<std::size_t>(kept)].get(), copy));
        EXPECT_EQ(copy, pages[static_cast<std::size_t>(kept)]->pixels()) << "page " << kept;
    }
    // A page placed again takes the room it had.
    pages[8] = Solid(Font::kPageSize, Font::kPageSize, Color32(1, 2, 3, 4));
    EXPECT_EQ(RoomOf(atlas.Place(*pages[8])).layer, 2);

    // With every texture gone, the array goes too, and the next texture makes it anew.
    pages.clear();
    for (int frame = 0; frame < TextureAtlas::kEmptyFrames; ++frame) atlas.Trim();
    EXPECT_EQ(atlas.layers(), 0);
    EXPECT_EQ(atlas.name(), 0u);
    auto next = Solid(4, 4, Color32(255, 255, 255, 255));
    EXPECT_TRUE(atlas.Place(*next).inAtlas());
    atlas.Release();
}

TEST(TextureAtlasTest, ACopysRingRepeatsItsEdgePixelsAndCorners) {
    SharedDevice().MakeCurrent();
    TextureAtlas atlas;
    auto neighbour = Solid(3, 3, Color32(255, 0, 255, 255));
    Texture2D texture(7, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x)
            texture.SetPixel(
                x, y, Color32(static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(y * 50), 7, 255));
    }
    atlas.Place(*neighbour);
    const Room room = RoomOf(atlas.Place(texture));
    const int w = room.x1 - room.x0, h = room.y1 - room.y0;
    ASSERT_EQ(w, 7 + 2 * TextureAtlas::kRing);

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, atlas.name(), 0, room.layer);
    std::vector<Color32> copied(static_cast<std::size_t>(w * h));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(room.x0, room.y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, copied.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            EXPECT_EQ(copied[static_cast<std::size_t>(y * w + x)],
                      texture.GetPixel(x - TextureAtlas::kRing, y - TextureAtlas::kRing))
                << "at " << x << ", " << y << " of the copy with its ring";
        }
    }
    atlas.Release();
}

TEST(TextureAtlasTest, PixelsThatMayGoLeaveForTheCopyAndComeBackFromItAlsoAfterGrowingAndReleasing) {
    SharedDevice().MakeCurrent();
    auto pattern = [](int width, int height, int seed) {
        auto texture = std::make_unique<Texture2D>(width, height);
        for (int i = 0; i < width * height; ++i)
            texture->pixels()[static_cast<std::size_t>(i)] =
                Color32(static_cast<std::uint8_t>(i * 7 + seed), static_cast<std::uint8_t>(i / 3),
                        static_cast<std::uint8_t>(seed), static_cast<std::uint8_t>(255 - i % 200));
        texture->Apply();
        return texture;
    };
    TextureAtlas atlas;
    auto icon = pattern(30, 20, 1);
    icon->pixelsMayGo = true;
    auto kept = pattern(17, 9, 2);
    const std::vector<Color32> iconPixels = icon->pixels(), keptPixels = kept->pixels();
    ASSERT_TRUE(atlas.Place(*icon).inAtlas());
    ASSERT_TRUE(atlas.Place(*kept).inAtlas());
    EXPECT_TRUE(icon->pixelsInAtlas()) << "placed, its pixels went";
    EXPECT_FALSE(kept->pixelsInAtlas()) << "an ordinary texture keeps its own";

    // Enough large ones to grow the atlas twice: the layers are copied over on the device.
    std::vector<std::unique_ptr<Texture2D>> filler;
    int layers = 0;
    while (layers < 3) {
        filler.push_back(pattern(500, 500, 3));
        layers = std::max(layers, static_cast<int>(atlas.Place(*filler.back()).layer) + 1);
    }
    EXPECT_TRUE(icon->pixelsInAtlas()) << "growing needs no texture's pixels";
    std::vector<Color32> copy;
    ASSERT_TRUE(atlas.Read(kept.get(), copy));
    EXPECT_EQ(copy, keptPixels) << "a copy made before growing is whole after it";
    EXPECT_EQ(icon->GetPixel(29, 19), iconPixels.back());
    EXPECT_FALSE(icon->pixelsInAtlas());
    EXPECT_EQ(icon->pixels(), iconPixels) << "read back";

    // Placed again unchanged, the copy stays and the pixels stay with the texture; once changed, the new
    // copy takes them again. Releasing the atlas hands them back first.
    atlas.Place(*icon);
    EXPECT_FALSE(icon->pixelsInAtlas());
    icon->SetPixel(0, 0, Color32(9, 8, 7, 6));
    atlas.Place(*icon);
    EXPECT_TRUE(icon->pixelsInAtlas());
    atlas.Release();
    EXPECT_FALSE(icon->pixelsInAtlas());
    EXPECT_EQ(icon->GetPixel(0, 0), Color32(9, 8, 7, 6));
    EXPECT_EQ(icon->GetPixel(29, 19), iconPixels.back());
}

class AtlasRenderTest : public RenderTest {
protected:
    void TearDown() override {
        Overlay::current().Clear();
        RenderTest::TearDown();
    }
    /// A quad over `area` of the screen showing `uv` of the texture.
    static void Quad(const Texture2D* texture, Rect area, Rect uv, const Rect* clip = nullptr) {
        const Color32 white(255, 255, 255, 255);
        const OverlayVertex corners[4] = {{area.min(), uv.min(), white},
                                          {{area.xMin(), area.yMax()}, {uv.xMin(), uv.yMax()}, white},
                                          {area.max(), uv.max(), white},
                                          {{area.xMax(), area.yMin()}, {uv.xMax(), uv.yMin()}, white}};
        Overlay::current().AddQuad(texture, corners, clip);
    }
};

TEST_F(AtlasRenderTest, ACopyReadsAsItsTextureEvenPastItsEdgesAndItsNeighboursNeverBleedIn) {
    // A 5 x 3 gradient between two neighbours of loud colours, all drawn in one call, the gradient
    // magnified over the screen from half its size before its lower left corner to half after its upper
    // right one, where clamping holds the edge pixels' colours.
    auto before = Solid(4, 4, Color32(255, 0, 255, 255));
    Texture2D gradient(5, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x)
            gradient.SetPixel(x, y,
                              Color32(static_cast<std::uint8_t>(x * 60), static_cast<std::uint8_t>(y * 120),
                                      static_cast<std::uint8_t>(200 - x * 40), 255));
    }
    auto after = Solid(4, 4, Color32(0, 255, 0, 255));
    Boot([](Scene& scene) { AddTopCamera(scene); });
    // Copied in the order first drawn: the gradient between its neighbours. Then drawn over them.
    const Rect corner(0, 0, 2, 2), whole(0, 0, 1, 1);
    Quad(before.get(), corner, whole);
    Quad(&gradient, corner, whole);
    Quad(after.get(), corner, whole);
    Frame();
    Overlay::current().Clear();
    Quad(before.get(), corner, whole);
    Quad(after.get(), corner, whole);
    const Rect uv(-0.5f, -0.5f, 2, 2);
    Quad(&gradient, Rect(0, 0, kSize, kSize), uv);
    Frame();
    EXPECT_EQ(stats().drawCalls, 1);
    int worst = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            float u = uv.x + uv.width * (static_cast<float>(x) + 0.5f) / kSize;
            float v = uv.y + uv.height * (static_cast<float>(y) + 0.5f) / kSize;
            Color32 expected = gradient.GetPixelBilinear(u, v);
            Color32 drawn = Pixel(x, y);
            worst = std::max({worst, std::abs(drawn.r - expected.r), std::abs(drawn.g - expected.g),
                              std::abs(drawn.b - expected.b)});
        }
    }
    EXPECT_LE(worst, 2) << "the farthest a pixel is from the texture's own bilinear, clamped reading";
}

TEST_F(AtlasRenderTest, ACopyFollowsItsTexturesChanges) {
    auto texture = Solid(6, 6, Color32(255, 0, 0, 255));
    Boot([](Scene& scene) { AddTopCamera(scene); });
    auto drawn = [&] {
        Overlay::current().Clear();
        Quad(texture.get(), Rect(0, 0, kSize, kSize), Rect(0, 0, 1, 1));
        Frame();
        return Pixel(kSize / 2, kSize / 2);
    };
    EXPECT_EQ(drawn(), Color32(255, 0, 0, 255));
    for (Color32& pixel : texture->pixels()) pixel = Color32(0, 0, 255, 255);
    texture->Apply();
    EXPECT_EQ(drawn(), Color32(0, 0, 255, 255)) << "applied pixels";
    texture->Reinitialize(40, 20);
    for (Color32& pixel : texture->pixels()) pixel = Color32(0, 255, 0, 255);
    EXPECT_EQ(drawn(), Color32(0, 255, 0, 255)) << "a new size";
    texture.reset();
    texture = Solid(6, 6, Color32(255, 255, 0, 255));
    EXPECT_EQ(drawn(), Color32(255, 255, 0, 255)) << "a texture made where a gone one was";
}

TEST_F(AtlasRenderTest, APageThatA3DTextFirstDrawsAfterTheInterfaceLeavesItsPixelsToTheAtlasAgain) {
    TextMesh* text = nullptr;
    Boot([&](Scene& scene) {
        AddCamera(scene, {0, 0, -10}, {0, 0, 0});
        text = &scene.CreateObject("Text").Add<TextMesh>();
        text->text = "H";
        text->fontSize = 20;
        text->color = Color(1, 1, 1, 0);  // not drawn yet
    });
    ASSERT_FALSE(text->glyphs().empty());
    const Texture2D* page = text->glyphs()[0].page;
    Quad(page, Rect(0, 0, 4, 4), Rect(0, 0, 1, 1));
    Frame();
    ASSERT_TRUE(page->pixelsInAtlas()) << "the interface's copy took them";

    // The 3D text draws from the page's own texture, uploaded from the pixels read back for it.
    text->color = Color::white();
    Frame();
    int ink = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 8; x < kSize; ++x) ink += Brightness(Pixel(x, y)) > 30 ? 1 : 0;
    }
    EXPECT_GT(ink, 10) << "the text is drawn";
    EXPECT_TRUE(page->pixelsInAtlas()) << "and the pixels went back to the atlas's copy";
}

TEST_F(AtlasRenderTest, OnlyAClipOrATextureOutsideTheAtlasStartsAnotherCall) {
    auto icon = Solid(8, 8, Color32(0, 255, 255, 255));
    auto tiles = Solid(8, 8, Color32(255, 128, 0, 255));
    tiles->repeat = true;
    Boot([](Scene& scene) { AddTopCamera(scene); });
    const Rect whole(0, 0, 1, 1);
    Quad(nullptr, Rect(0, 0, 10, 10), whole);
    Quad(icon.get(), Rect(20, 0, 10, 10), whole);
    Quad(tiles.get(), Rect(60, 0, 10, 10), Rect(0, 0, 3, 3));
    Quad(icon.get(), Rect(80, 0, 10, 10), whole);
    Frame();
    EXPECT_EQ(stats().drawCalls, 1) << "the tiles' own texture joins the atlas's run";
    auto more = Solid(8, 8, Color32(255, 0, 0, 255));
    more->repeat = true;
    Quad(more.get(), Rect(0, 20, 10, 10), whole);
    const Rect clip(40, 40, 20, 20);
    Quad(icon.get(), Rect(30, 30, 40, 40), whole, &clip);
    Frame();
    EXPECT_EQ(stats().drawCalls, 3) << "a second texture of its own, then a clip";
    EXPECT_EQ(Pixel(5, 5), Color32(255, 255, 255, 255));
    EXPECT_EQ(Pixel(25, 5), Color32(0, 255, 255, 255));
    EXPECT_EQ(Pixel(65, 5), Color32(255, 128, 0, 255));
    EXPECT_EQ(Pixel(5, 25), Color32(255, 0, 0, 255));
    EXPECT_EQ(Pixel(50, 50), Color32(0, 255, 255, 255));
    EXPECT_EQ(Pixel(35, 35), Color32(0, 0, 0, 255)) << "outside the clip";
}

}  // namespace

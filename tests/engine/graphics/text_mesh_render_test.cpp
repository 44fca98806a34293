// 3D texts on real pixels: their colour where the glyphs are, placed by the anchor, hidden by layer masks,
// and drawn in a call per atlas page however many there are.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/graphics/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "render_fixture.h"

using namespace engine;
using namespace velmora::testing;

namespace {

constexpr int kCentre = RenderTest::kSize / 2;

/// What of the last frame is not background: how much, where its middle is and how far it reaches.
struct Ink {
    int count = 0;
    float x = 0, y = 0;  ///< the middle, from the centre of the frame
    int left = RenderTest::kSize, right = -1, bottom = RenderTest::kSize, top = -1;
};

class TextMeshRenderTest : public RenderTest {
protected:
    Ink Measure() {
        Ink ink;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (Brightness(Pixel(x, y)) <= 30) continue;
                ++ink.count;
                ink.x += static_cast<float>(x - kCentre);
                ink.y += static_cast<float>(y - kCentre);
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.bottom = std::min(ink.bottom, y);
                ink.top = std::max(ink.top, y);
            }
        }
        if (ink.count > 0) {
            ink.x /= static_cast<float>(ink.count);
            ink.y /= static_cast<float>(ink.count);
        }
        return ink;
    }
};

/// A text at the origin, read by the camera of AddCamera that looks along +z from z = -10.
TextMesh& AddText(Scene& scene, std::string content, Color color = Color::white(),
                  TextAnchor anchor = TextAnchor::MiddleCenter) {
    SceneObject& object = scene.CreateObject("Text");
    TextMesh& text = object.Add<TextMesh>();
    text.text = std::move(content);
    text.fontStyle = FontStyle::Bold;
    text.fontSize = 20;
    text.anchor = anchor;
    text.color = color;
    return text;
}

}  // namespace

TEST_F(TextMeshRenderTest, ATextDrawsItsColourOnItsGlyphsAndNothingElsewhere) {
    TextMesh* text = nullptr;
    Boot([&](Scene& scene) {
        AddCamera(scene, {0, 0, -10}, {0, 0, 0});
        text = &AddText(scene, "H", Color(1, 0, 0));
    });
    ASSERT_EQ(text->glyphs().size(), 1u);
    // 16 pixels a unit: where the glyph's quad lies on the frame, with a pixel to spare for smoothing.
    Rect quad = text->glyphs()[0].position;
    auto column = [](float x) { return kCentre + static_cast<int>(std::floor(x * 16)); };
    int partly = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            Color32 c = Pixel(x, y);
            bool inside = x >= column(quad.xMin()) - 1 && x <= column(quad.xMax()) + 1 &&
                          y >= column(quad.yMin()) - 1 && y <= column(quad.yMax()) + 1;
            if (!inside) {
                ASSERT_EQ(Brightness(c), 0) << "at " << x << ", " << y;
                continue;
            }
            EXPECT_LE(c.g + c.b, 4) << "only the text's red, at " << x << ", " << y;
            if (c.r > 30 && c.r < 200) ++partly;
        }
    }
    Ink ink = Measure();
    EXPECT_GT(ink.count, 80);
    EXPECT_GT(Pixel(kCentre, kCentre).r, 240) << "the bar of the H crosses the middle";
    // Above the bar, between the stems, the quad's transparent part shows the background.
    EXPECT_EQ(Brightness(Pixel(kCentre, (kCentre + ink.top) / 2 + 1)), 0);
    EXPECT_GT(partly, 0) << "the glyph's soft edges are blended over the background";
}

TEST_F(TextMeshRenderTest, TheAnchorPutsTheBlockOnTheOriginByItsCornerEdgeOrMiddle) {
    for (int i = 0; i < 9; ++i) {
        auto anchor = static_cast<TextAnchor>(i);
        Boot([&](Scene& scene) {
            AddCamera(scene, {0, 0, -10}, {0, 0, 0});
            AddText(scene, "Ab", Color::white(), anchor);
        });
        Ink ink = Measure();
        ASSERT_GT(ink.count, 40) << "anchor " << i;
        // Left column: the text lies right of the origin; upper row: below it.
        float expectedX = (1 - static_cast<float>(i % 3)), expectedY = static_cast<float>(i / 3) - 1;
        auto side = [](float value) { return value > 4 ? 1.0f : (value < -4 ? -1.0f : 0.0f); };
        EXPECT_EQ(side(ink.x), expectedX) << "anchor " << i << " middle x " << ink.x;
        EXPECT_EQ(side(ink.y), expectedY) << "anchor " << i << " middle y " << ink.y;
        harness.reset();
    }
}

TEST_F(TextMeshRenderTest, LinesAlignInsideTheBlock) {
    // Two lines, the second shorter: its ink starts at the block's left, middle or right.
    float starts[3];
    for (int align = 0; align < 3; ++align) {
        Boot([&](Scene& scene) {
            AddCamera(scene, {0, 0, -10}, {0, 0, 0});
            TextMesh& text = AddText(scene, "WWW\nI", Color::white(), TextAnchor::MiddleCenter);
            text.alignment = static_cast<TextAlignment>(align);
        });
        int left = kSize;  // the leftmost ink of the lower line
        for (int x = 0; x < kSize && left == kSize; ++x) {
            for (int y = 0; y < kCentre - 2; ++y) {
                if (Brightness(Pixel(x, y)) > 30) left = x;
            }
        }
        starts[align] = static_cast<float>(left);
        harness.reset();
    }
    EXPECT_LT(starts[0] + 10, starts[1]);
    EXPECT_LT(starts[1] + 10, starts[2]);
}

TEST_F(TextMeshRenderTest, ACameraWhoseMaskLeavesOutTheTextsLayerDoesNotDrawIt) {
    for (bool hidden : {false, true}) {
        Boot([&](Scene& scene) {
            Camera& camera = AddCamera(scene, {0, 0, -10}, {0, 0, 0});
            camera.cullingMask = LayerMask::Everything();
            if (hidden) camera.cullingMask.value &= ~LayerMask::Of(8).value;
            AddText(scene, "Hi").object().layer(8);
        });
        EXPECT_EQ(Measure().count == 0, hidden);
        harness.reset();
    }
}

TEST_F(TextMeshRenderTest, TextsSharingAnAtlasPageDrawInOneCall) {
    Boot([](Scene& scene) { AddCamera(scene, {0, 0, -10}, {0, 0, 0}); });
    int empty = stats().drawCalls;
    harness.reset();

    std::vector<TextMesh*> texts;
    Boot([&](Scene& scene) {
        AddCamera(scene, {0, 0, -10}, {0, 0, 0});
        for (int i = 0; i < 6; ++i) {
            TextMesh& text = AddText(scene, "+" + std::to_string(i * 7), Color::white());
            text.transform().position({-2.0f + static_cast<float>(i % 3) * 2, i < 3 ? 1.5f : -1.5f, 0});
            text.fontSize = 8;
            text.outlineWidth = i % 2 == 0 ? 1.0f : 0.0f;  // the rims share the call
            texts.push_back(&text);
        }
    });
    std::set<const Texture2D*> pages;
    for (TextMesh* text : texts) {
        for (const TextMesh::Glyph& glyph : text->glyphs()) pages.insert(glyph.page);
    }
    EXPECT_EQ(stats().drawCalls, empty + static_cast<int>(pages.size()));
    EXPECT_GT(Measure().count, 100);
}

TEST_F(TextMeshRenderTest, InvalidUtf8DrawsTheReplacementGlyph) {
    TextMesh* text = nullptr;
    Boot([&](Scene& scene) {
        AddCamera(scene, {0, 0, -10}, {0, 0, 0});
        text = &AddText(scene, "\xff");
    });
    EXPECT_EQ(text->glyphs().size(), 1u);
    EXPECT_GT(Measure().count, 20);
}

TEST_F(TextMeshRenderTest, ALitTextIsShadedByTheSunAndAnUnlitOneKeepsItsColour) {
    struct Case {
        bool lit;
        float sunYaw;  ///< 0: the sun shines along +z, as the camera looks, onto the text's face
        bool bright;
    };
    for (Case c : {Case{false, 180, true}, Case{true, 0, true}, Case{true, 180, false}}) {
        Boot([&](Scene& scene) {
            AddCamera(scene, {0, 0, -10}, {0, 0, 0});
            RenderSettings::ambientLight(Color::black());
            AddSun(scene, {0, c.sunYaw, 0}).shadows = LightShadows::None;
            AddText(scene, "H").lit = c.lit;
        });
        EXPECT_EQ(Brightness(Pixel(kCentre, kCentre)) > 600, c.bright)
            << "lit " << c.lit << " yaw " << c.sunYaw;
        harness.reset();
    }
}

TEST_F(TextMeshRenderTest, TheOutlineDarkensARimAroundTheGlyphs) {
    for (float width : {0.0f, 1.5f}) {
        Boot([&](Scene& scene) {
            Camera& camera = AddCamera(scene, {0, 0, -10}, {0, 0, 0});
            camera.backgroundColor = Color::gray();
            TextMesh& text = AddText(scene, "I");
            text.outlineWidth = width;
            text.outlineColor = Color::black();
        });
        int dark = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) dark += Brightness(Pixel(x, y)) < 200 ? 1 : 0;
        }
        EXPECT_EQ(dark > 20, width > 0) << "width " << width << ": " << dark;
        EXPECT_GT(Brightness(Pixel(kCentre, kCentre)), 700) << "the glyph covers its rim";
        harness.reset();
    }
}

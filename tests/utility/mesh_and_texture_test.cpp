#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/graphics/material.h"
#include "engine/scene/scene.h"
#include "support/harness.h"
#include "utility/extensions/mesh_and_texture.h"

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using Gadrin::GetMesh;
using velmora::testing::Harness;

namespace {

engine::MeshRenderer& QuadOn(Harness& game) {
    return *game.scene().Find("quad")->GetComponent<engine::MeshRenderer>();
}

void QuadScene(engine::Scene& scene) {
    engine::SceneObject& quad = scene.CreateObject("quad");
    quad.transform().position({10, 0, 0});
    quad.Add<engine::MeshRenderer>(engine::Mesh::Quad(), std::make_shared<engine::Material>());
    scene.CreateObject("child", &quad.transform()).transform().localPosition({1, 1, 0});
}

}  // namespace

TEST(MeshExtensions, TextureCoordinatesAreMeasuredAndReset) {
    Harness game(QuadScene);
    engine::MeshRenderer& quad = QuadOn(game);
    GetMesh(quad).uv = {{0, 0}, {1, 0}, {0, 0.5f}, {1, 0.5f}};
    EXPECT_EQ(Gadrin::TextureSize(quad), Vector2(1, 0.5f));
    engine::Texture2D map(200, 50);
    EXPECT_EQ(Gadrin::TextureSizeinPixels(quad, map), Vector2(200, 25));
    quad.sharedMaterial->mainTexture = &map;
    EXPECT_EQ(Gadrin::GetUVSize(quad, 100), Vector2(0.5f, 2));

    Gadrin::ResetUV(quad);
    EXPECT_EQ(GetMesh(quad).uv, (std::vector<Vector2>{{1, 0}, {0, 0}, {0, 1}, {1, 1}}));
    GetMesh(quad).uv.resize(3);
    EXPECT_THROW(Gadrin::ResetUV(quad), std::invalid_argument);
    GetMesh(quad).uv.clear();
    EXPECT_THROW(Gadrin::TextureSize(quad), std::invalid_argument);
}

TEST(MeshExtensions, PivotMovesTheOriginAndKeepsTheDrawing) {
    Harness game(QuadScene);
    engine::MeshRenderer& quad = QuadOn(game);
    const Vector3 corner = GetMesh(quad).vertices[0];
    Gadrin::SetPivot(quad, {0.5f, 0.5f, 0});
    EXPECT_EQ(quad.transform().position(), Vector3(10.5f, 0.5f, 0));
    EXPECT_EQ(GetMesh(quad).vertices[0], corner - Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(game.scene().Find("quad/child")->transform().position(), Vector3(11, 1, 0));

    const std::shared_ptr<engine::Mesh> copy = Gadrin::Copy(GetMesh(quad));
    Gadrin::FlipVertices(quad);
    EXPECT_EQ(GetMesh(quad).vertices[0].x, -copy->vertices[0].x);
    EXPECT_NE(copy.get(), quad.mesh.get());
}

TEST(TextureExtensions, FillRecoloursTheConnectedRegionOnly) {
    const Color32 white{255, 255, 255, 255}, black{0, 0, 0, 255}, red{255, 0, 0, 255};
    engine::Texture2D texture(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) texture.SetPixel(x, y, x == 32 ? black : white);
    Gadrin::Fill(texture, 3, 3, red);
    EXPECT_EQ(texture.GetPixel(0, 63), red);
    EXPECT_EQ(texture.GetPixel(31, 0), red);
    EXPECT_EQ(texture.GetPixel(32, 5), black);
    EXPECT_EQ(texture.GetPixel(33, 5), white);

    Gadrin::Fill(texture, 40, 40, white);  // the colour already there
    EXPECT_EQ(texture.GetPixel(63, 63), white);
    Gadrin::Fill(texture, 64, 0, black);  // outside
    Gadrin::Flood(texture, engine::Color32(white), engine::Color32(black), 35, 10, 40, 64);
    EXPECT_EQ(texture.GetPixel(33, 60), black);
    EXPECT_EQ(texture.GetPixel(39, 10), black);
    EXPECT_EQ(texture.GetPixel(40, 10), white);

    engine::Texture2D plain(300, 300);  // larger than any call depth would allow
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) plain.SetPixel(x, y, white);
    Gadrin::Fill(plain, 150, 150, black);
    EXPECT_EQ(plain.GetPixel(0, 0), black);
    EXPECT_EQ(plain.GetPixel(299, 299), black);
}

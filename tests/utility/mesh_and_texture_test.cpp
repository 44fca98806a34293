/*
 * Runs the mesh, bone and texture helpers on small scenes and checks the geometry, weights and
 * pixels they leave behind. Most mesh checks go through GetMesh, which gives a renderer a mesh of
 * its own, so that edits on one instance do not reach the prefab or its other copies. The bone
 * tests rest on one invariant: a skin's bones and its mesh's bind poses are parallel lists that
 * grow, shrink and reorder together. The texture tests fill regions bounded by colour or by a
 * given size. Where a helper refuses its input, a LogCapture counts the messages from the point
 * where it is created.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/material.h"
#include "engine/scene/messages.h"
#include "engine/scene/scene.h"
#include "support/harness.h"
#include "support/log_capture.h"
#include "utility/extensions/mesh_and_texture.h"

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using Gadrin::GetMesh;
using velmora::testing::Harness;

namespace {

engine::MeshRenderer& QuadOn(Harness& game) {
    // Both lookups are dereferenced at once, so the scene must already hold an object named quad
    // with a MeshRenderer, as QuadScene builds it.
    return *game.scene().Find("quad")->GetComponent<engine::MeshRenderer>();
}

void QuadScene(engine::Scene& scene) {
    engine::SceneObject& quad = scene.CreateObject("quad");
    quad.transform().position({10, 0, 0});
    quad.Add<engine::MeshRenderer>(engine::Mesh::Quad(), std::make_shared<engine::Material>());
    // The child stands at (11, 1, 0) in the world, the parent's (10, 0, 0) plus its own (1, 1, 0);
    // the pivot test relies on that sum.
    scene.CreateObject("child", &quad.transform()).transform().localPosition({1, 1, 0});
}

}  // namespace

TEST(MeshExtensions, TextureCoordinatesAreMeasuredAndReset) {
    Harness game(QuadScene);
    engine::MeshRenderer& quad = QuadOn(game);
    // One coordinate for each of the quad's four vertices, spanning 1 across and 0.5 up.
    GetMesh(quad).uv = {{0, 0}, {1, 0}, {0, 0.5f}, {1, 0.5f}};
    EXPECT_EQ(Gadrin::TextureSize(quad), Vector2(1, 0.5f));
    engine::Texture2D map(200, 50);
    // The span times the map's size: 1 × 200 and 0.5 × 50.
    EXPECT_EQ(Gadrin::TextureSizeinPixels(quad, map), Vector2(200, 25));
    quad.sharedMaterial->mainTexture = &map;
    // Here the given 100 is divided by the map's size, 100 / 200 and 100 / 50; the span of the
    // coordinates does not enter.
    EXPECT_EQ(Gadrin::GetUVSize(quad, 100), Vector2(0.5f, 2));

    Gadrin::ResetUV(quad);
    // The order matters, as each entry belongs to the vertex of the same index: x runs from 1 to 0
    // along the first pair and from 0 to 1 along the second.
    EXPECT_EQ(GetMesh(quad).uv, (std::vector<Vector2>{{1, 0}, {0, 0}, {0, 1}, {1, 1}}));

    // What cannot be done is logged and leaves the mesh as it was.
    velmora::testing::LogCapture log;
    // Three coordinates instead of four: ResetUV has no corner for each and must leave them alone.
    GetMesh(quad).uv = {{0.5f, 0.5f}, {0.25f, 0}, {0, 0}};
    Gadrin::ResetUV(quad);
    EXPECT_EQ(GetMesh(quad).uv, (std::vector<Vector2>{{0.5f, 0.5f}, {0.25f, 0}, {0, 0}}));
    GetMesh(quad).uv.clear();
    EXPECT_EQ(Gadrin::TextureSize(quad), Vector2(0, 0));
    quad.sharedMaterial->mainTexture = nullptr;
    EXPECT_EQ(Gadrin::GetUVSize(quad, 100), Vector2(0, 0));
    // One error each from ResetUV with three coordinates, TextureSize with none and GetUVSize
    // without a texture; the two that return a size return zero.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

TEST(MeshExtensions, EachRendererChangesItsOwnMeshOnly) {
    Harness game;
    engine::SceneObject& prefab = game.scene().CreateTemplate("prefab");
    prefab.Add<engine::MeshRenderer>(engine::Mesh::Quad(), std::make_shared<engine::Material>());
    auto renderer = [](engine::SceneObject& object) { return object.GetComponent<engine::MeshRenderer>(); };
    engine::SceneObject& first = game.scene().Instantiate(prefab);
    engine::SceneObject& second = game.scene().Instantiate(prefab);
    // Copied by value, so that a change to the prefab's mesh would show against them; a reference
    // would change along with it.
    const std::vector<Vector3> quad = renderer(prefab)->mesh->vertices;
    const std::vector<Vector2> uv = renderer(prefab)->mesh->uv;

    Gadrin::SetVertices(*renderer(first), {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 1, 1}});
    // The second instance goes through three more helpers, each of which must work on the
    // instance's own mesh and not on the shared one.
    Gadrin::SetPivot(*renderer(second), {0.5f, 0, 0});
    Gadrin::FlipVertices(*renderer(second));
    Gadrin::ResetUV(*renderer(second));
    // The prefab is read through its mesh field, not GetMesh, since GetMesh makes a renderer its
    // own mesh on first use.
    EXPECT_EQ(renderer(prefab)->mesh->vertices, quad);
    EXPECT_EQ(renderer(prefab)->mesh->uv, uv);
    EXPECT_EQ(GetMesh(*renderer(first)).vertices[0], Vector3(1, 2, 3));
    EXPECT_NE(GetMesh(*renderer(second)).vertices, quad);
    EXPECT_EQ(&GetMesh(*renderer(first)), &GetMesh(*renderer(first))) << "made once, then kept";

    // A copy of a renderer that has its own mesh starts with its own copy of it; a mesh given is its own.
    engine::SceneObject& third = game.scene().Instantiate(first);
    EXPECT_EQ(GetMesh(*renderer(third)).vertices[0], Vector3(1, 2, 3));
    EXPECT_NE(&GetMesh(*renderer(third)), &GetMesh(*renderer(first)));
    const std::shared_ptr<engine::Mesh> given = Gadrin::Copy(*renderer(prefab)->mesh);
    Gadrin::SetMesh(*renderer(third), given);
    // SetMesh takes the given mesh itself and GetMesh then makes no further copy, so the addresses
    // agree.
    EXPECT_EQ(&GetMesh(*renderer(third)), given.get());
}

TEST(MeshExtensions, PivotMovesTheOriginAndKeepsTheDrawing) {
    Harness game(QuadScene);
    engine::MeshRenderer& quad = QuadOn(game);
    // A copy, because SetPivot rewrites the vertices in place.
    const Vector3 corner = GetMesh(quad).vertices[0];
    Gadrin::SetPivot(quad, {0.5f, 0.5f, 0});
    // The pivot is added to the position and subtracted from each vertex, so the two cancel and
    // the quad is drawn where it was: 10 + 0.5 across, 0 + 0.5 up.
    EXPECT_EQ(quad.transform().position(), Vector3(10.5f, 0.5f, 0));
    EXPECT_EQ(GetMesh(quad).vertices[0], corner - Vector3(0.5f, 0.5f, 0));
    // The child keeps its world position although its parent moved, which takes its local position
    // from (1, 1, 0) to (0.5, 0.5, 0).
    EXPECT_EQ(game.scene().Find("quad/child")->transform().position(), Vector3(11, 1, 0));

    // A snapshot from before the flip, to compare the mirrored x against.
    const std::shared_ptr<engine::Mesh> copy = Gadrin::Copy(GetMesh(quad));
    Gadrin::FlipVertices(quad);
    EXPECT_EQ(GetMesh(quad).vertices[0].x, -copy->vertices[0].x);
    EXPECT_NE(copy.get(), quad.mesh.get());
}

TEST(TextureExtensions, FillRecoloursTheConnectedRegionOnly) {
    const Color32 white{255, 255, 255, 255}, black{0, 0, 0, 255}, red{255, 0, 0, 255};
    engine::Texture2D texture(64, 64);
    // A black column at x = 32 cuts the white into two regions, columns 0 to 31 and 33 to 63, with
    // no way round it.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) texture.SetPixel(x, y, x == 32 ? black : white);
    Gadrin::Fill(texture, 3, 3, red);
    EXPECT_EQ(texture.GetPixel(0, 63), red);
    EXPECT_EQ(texture.GetPixel(31, 0), red);
    EXPECT_EQ(texture.GetPixel(32, 5), black);
    EXPECT_EQ(texture.GetPixel(33, 5), white);

    Gadrin::Fill(texture, 40, 40, white);  // the colour already there
    EXPECT_EQ(texture.GetPixel(63, 63), white);
    // The last column is 63, so x = 64 is the first one past the edge; the call must return
    // without filling anything.
    Gadrin::Fill(texture, 64, 0, black);  // outside
    // The last two numbers are exclusive bounds: with 40 the flood ends at column 39. On the left
    // the black column stops it, so only columns 33 to 39 change.
    Gadrin::Flood(texture, engine::Color32(white), engine::Color32(black), 35, 10, 40, 64);
    EXPECT_EQ(texture.GetPixel(33, 60), black);
    EXPECT_EQ(texture.GetPixel(39, 10), black);
    EXPECT_EQ(texture.GetPixel(40, 10), white);

    // A replacement that the texture stores as the target's own bytes is the target: nothing to do, and
    // the fill ends.
    const Color32 grey{128, 128, 128, 255};
    engine::Texture2D greys(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) greys.SetPixel(x, y, grey);
    // 0.5 × 255 is 127.5, which is stored as 128, the grey already there. Compared as floats, 0.5
    // and 128 / 255 differ, and recoloured pixels would go on matching the target.
    Gadrin::Flood(greys, engine::Color32(grey), engine::Color(0.5f, 0.5f, 0.5f, 1), 3, 3, 8, 8);
    EXPECT_EQ(greys.GetPixel(7, 7), grey);
    // 0.502 × 255 is about 128.01 and is stored as 128 too, so this target matches every pixel
    // though it is not exactly 128 / 255.
    Gadrin::Flood(greys, engine::Color(0.502f, 0.502f, 0.502f, 1), engine::Color(0, 0, 0, 1), 3, 3, 8, 8);
    EXPECT_EQ(greys.GetPixel(7, 7), black) << "a target is matched in the texture's precision";

    engine::Texture2D plain(300, 300);  // larger than any call depth would allow
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) plain.SetPixel(x, y, white);
    // All 90,000 pixels form one region, so a fill that called itself for each pixel could run out
    // of stack.
    Gadrin::Fill(plain, 150, 150, black);
    EXPECT_EQ(plain.GetPixel(0, 0), black);
    EXPECT_EQ(plain.GetPixel(299, 299), black);
}

namespace {

/// Takes the pivot that SetPivot sends.
struct PivotListener : engine::Component {
    // Keeps the last pivot received, for the test to read once the message has been sent.
    Vector3 moved;
    void MovePivot(Vector3 pivot) { moved = pivot; }
};

/// A skin at (1, 2, 0) with `bones` bones along x and a weight a vertex of a quad on bone 0.
engine::SkinnedMeshRenderer& SkinWith(engine::Scene& scene, int bones) {
    engine::SceneObject& object = scene.CreateObject("skin");
    object.transform().position({1, 2, 0});
    auto& skin = object.Add<engine::SkinnedMeshRenderer>();
    skin.sharedMesh = engine::Mesh::Quad();
    // One entry for each vertex, left at its default values, so that the weight tests have entries
    // to edit.
    skin.sharedMesh->boneWeights.resize(skin.sharedMesh->vertices.size());
    // Bone i stands at (i, 0, 0) in the skin's space, which is (1 + i, 2, 0) in the world. AddBone
    // extends the bones and the bind poses alike.
    for (int i = 0; i < bones; ++i) Gadrin::AddBone(skin, {static_cast<float>(i), 0, 0});
    return skin;
}

Vector3 PoseOrigin(const engine::Matrix4x4& pose) {
    return pose.GetPosition();
}

}  // namespace

TEST(MeshExtensions, PivotTellsTheObjectsComponents) {
    // Messages are sent by name, so the method has to be registered under that name before
    // SetPivot sends it.
    engine::Messages::Register("MovePivot", &PivotListener::MovePivot);
    Harness game([](engine::Scene& scene) {
        QuadScene(scene);
        scene.Find("quad")->Add<PivotListener>();
    });
    Gadrin::SetPivot(QuadOn(game), {0.25f, 0, 0});
    EXPECT_EQ(game.scene().Find("quad")->GetComponent<PivotListener>()->moved, Vector3(0.25f, 0, 0));
}

TEST(MeshExtensions, FlipNormalFollowsTheTurnAboutY) {
    Harness game(QuadScene);
    engine::MeshRenderer& quad = QuadOn(game);
    Gadrin::FlipNormal(quad);
    // FlipNormal works from the rotation at the time of the call: 1 while unturned, -1 at 180
    // degrees about y. That is why it is called again after the turn.
    EXPECT_EQ(quad.material().GetFloat("_BumpFlip"), 1);
    quad.transform().localEulerAngles({0, 180, 0});
    Gadrin::FlipNormal(quad);
    EXPECT_EQ(quad.material().GetFloat("_BumpFlip"), -1);
}

TEST(BoneExtensions, BonesAndTheirBindPosesStayParallel) {
    Harness game;
    engine::SkinnedMeshRenderer& skin = SkinWith(game.scene(), 3);
    engine::Transform& fourth = Gadrin::AddBone(skin, {5, 1, 0});
    ASSERT_EQ(skin.bones.size(), 4u);
    // The name comes from the number of bones before the addition: three exist, so the fourth is
    // bone_3.
    EXPECT_EQ(fourth.object().name, "bone_3");
    EXPECT_EQ(fourth.parent(), &skin.transform());
    const std::vector<engine::Matrix4x4>& poses = GetMesh(skin).bindposes;
    ASSERT_EQ(poses.size(), 4u);
    // A bone at the skin's local point p binds with the skin's origin at -p in the bone's space.
    EXPECT_EQ(PoseOrigin(poses[3]), Vector3(-5, -1, 0));

    engine::SceneObject& given = game.scene().CreateObject("given");
    Gadrin::AddBone(skin, {0, 3, 0}, given.transform());
    EXPECT_EQ(skin.bones[4].get(), &given.transform());
    // An existing transform is moved instead of a new one being made: the skin's (1, 2, 0) plus
    // the local (0, 3, 0).
    EXPECT_EQ(given.transform().position(), Vector3(1, 5, 0));

    Gadrin::RemoveBone(skin, *skin.bones[1]);
    ASSERT_EQ(skin.bones.size(), 4u);
    EXPECT_EQ(skin.bones[1]->object().name, "bone_2");
    std::vector<Vector3> origins;
    for (const engine::Matrix4x4& pose : GetMesh(skin).bindposes) origins.push_back(PoseOrigin(pose));
    // The origin (-1, 0, 0) of the removed bone_1 is gone and the later ones have moved down a
    // place, exactly as the bones did. A pose left behind would bind every later bone wrongly.
    EXPECT_EQ(origins, (std::vector<Vector3>{{0, 0, 0}, {-2, 0, 0}, {-5, -1, 0}, {0, -3, 0}}));
    engine::SceneObject& stranger = game.scene().CreateObject("stranger");
    {
        velmora::testing::LogCapture log;
        Gadrin::RemoveBone(skin, stranger.transform());
        // A list with a null in it is refused as a whole; the valid bone before the null is not
        // attached either, and the skin keeps its four.
        Gadrin::AttachBones(skin, {skin.bones[0].get(), nullptr});
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    }
    EXPECT_EQ(skin.bones.size(), 4u);
    EXPECT_EQ(GetMesh(skin).bindposes.size(), 4u);

    // Attached where they stand now, weights beyond them repaired; detached, none at all.
    GetMesh(skin).boneWeights[2].boneIndex0 = 3;
    // Moving the bone first shows that its bind pose is computed anew: the origin becomes (0, 2,
    // 0), not the (0, 0, 0) it was bound with.
    skin.bones[0]->localPosition({0, -2, 0});
    Gadrin::AttachBones(skin, {skin.bones[0].get(), skin.bones[1].get()});
    EXPECT_EQ(skin.bones.size(), 2u);
    EXPECT_EQ(PoseOrigin(GetMesh(skin).bindposes[0]), Vector3(0, 2, 0));
    EXPECT_FALSE(Gadrin::IsBoneWeightsBroken(skin));
    Gadrin::DetachBones(skin);
    EXPECT_TRUE(skin.bones.empty());
    EXPECT_TRUE(GetMesh(skin).bindposes.empty());
}

TEST(BoneExtensions, ASkinMeasuresItsTextureLikeAnyRenderer) {
    Harness game;
    engine::SkinnedMeshRenderer& skin = SkinWith(game.scene(), 1);
    engine::Texture2D map(200, 50);
    // SkinWith sets no material, so one is made here to carry the map.
    skin.sharedMaterial = std::make_shared<engine::Material>();
    skin.sharedMaterial->mainTexture = &map;
    EXPECT_EQ(Gadrin::GetUVSize(skin, 100), Vector2(0.5f, 2));
}

TEST(BoneExtensions, FixBoneWeightsRepairsEachSlotPastTheBonesWithAWarning) {
    Harness game;
    engine::SkinnedMeshRenderer& skin = SkinWith(game.scene(), 5);
    std::vector<engine::BoneWeight>& weights = GetMesh(skin).boneWeights;
    // The quad has four vertices; entries 4 and 5 are extra, so the edits below leave the first
    // four alone.
    weights.resize(6);
    // With five bones the valid indices are 0 to 4, so 7 points past the end.
    weights[4].boneIndex2 = 7;
    weights[4].weight2 = 0.25f;
    weights[4].weight0 = 0.75f;
    weights[5].boneIndex1 = -1;  // below 0 is not repaired
    EXPECT_TRUE(Gadrin::IsBoneWeightsBroken(skin));
    velmora::testing::LogCapture log;
    EXPECT_TRUE(Gadrin::FixBoneWeights(skin));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    // The 4 in the message is the position of the weight entry, not the bone index 7 found in it.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Bone index 4 is out of bounds. Fixing..."));
    EXPECT_EQ(weights[4].boneIndex2, 0);
    EXPECT_EQ(weights[4].weight2, 0);
    EXPECT_EQ(weights[4].weight0, 0.75f) << "the rest is not rescaled";
    EXPECT_EQ(weights[5].boneIndex1, -1);
    // An index of -1 does not count as broken, so nothing is left to fix and the second call
    // returns false.
    EXPECT_FALSE(Gadrin::IsBoneWeightsBroken(skin));
    EXPECT_FALSE(Gadrin::FixBoneWeights(skin));
}

TEST(BoneExtensions, NormalizedWeightTakesTheEditAndRebalancesTheOther) {
    struct Case {
        // w0 and w1 are the weights before the edit, e0 and e1 those after it; comparing the pairs
        // tells which one was edited. r0 and r1 are the expected result.
        float w0, w1, e0, e1;
        float r0, r1;
    };
    // In the first case 0.5 becomes 0.8, so the other drops to 1 - 0.8 = 0.2. The last case ends
    // at 1.0 and 0.15, so the result need not add up to 1 when the edit goes over the range.
    const Case cases[] = {
        {0.5f, 0.5f, 0.8f, 0.5f, 0.8f, 0.2f},   // the first edited, the second gives way
        {0.5f, 0.5f, 0.5f, 0.9f, 0.1f, 0.9f},   // the second edited
        {0.3f, 0.7f, 0.3f, 0.7f, 0.3f, 0.7f},   // nothing edited
        {0.5f, 0.5f, 1.2f, 0.5f, 1.0f, 0.15f},  // over 1: clamped, the other lowered as far as the passes go
    };
    for (const Case& c : cases) {
        engine::BoneWeight weight;
        weight.boneIndex0 = 3;
        weight.boneIndex2 = 2;
        weight.weight0 = c.w0;
        weight.weight1 = c.w1;
        // Set to something other than zero, so that the checks below can see that the last two
        // slots are cleared while their bone indices stay.
        weight.weight2 = weight.weight3 = 0.4f;
        engine::BoneWeight edited = weight;
        edited.weight0 = c.e0;
        edited.weight1 = c.e1;
        const engine::BoneWeight result = Gadrin::NormalizedWeight(weight, edited);
        EXPECT_NEAR(result.weight0, c.r0, 1e-4f) << c.e0 << " " << c.e1;
        EXPECT_NEAR(result.weight1, c.r1, 1e-4f) << c.e0 << " " << c.e1;
        EXPECT_EQ(result.weight2, 0);
        EXPECT_EQ(result.weight3, 0);
        EXPECT_EQ(result.boneIndex0, 3);
        EXPECT_EQ(result.boneIndex2, 2);
    }
}

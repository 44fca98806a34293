// Skinned meshes: bones move the vertices that weigh on them, by their shares, and the posed mesh draws.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "render_fixture.h"
#include "support/log_capture.h"

using namespace engine;
using namespace velmora::testing;

namespace {

BoneWeight On(int bone, float weight = 1) {
    BoneWeight w;
    w.boneIndex0 = bone;
    w.weight0 = weight;
    return w;
}

BoneWeight Between(int a, int b) {
    BoneWeight w = On(a, 0.5f);
    w.boneIndex1 = b;
    w.weight1 = 0.5f;
    return w;
}

/// A skin under `parent` at `position` with a bone a unit below and a unit above its origin, bound where
/// they stand. Its mesh is a 1 × 2 quad whose bottom corners follow the lower bone and whose top ones the
/// upper, with a middle vertex shared half and half.
SkinnedMeshRenderer& Strip(Scene& scene, Vector3 position) {
    SceneObject& object = scene.CreateObject("skin");
    object.transform().position(position);
    object.transform().rotation(Quaternion::Euler(0, 0, 90));
    auto& skin = object.Add<SkinnedMeshRenderer>();
    skin.sharedMesh = Mesh::Quad();
    Mesh& mesh = *skin.sharedMesh;
    for (Vector3& v : mesh.vertices) v.y *= 2;
    for (const Vector3& v : mesh.vertices) mesh.boneWeights.push_back(On(v.y < 0 ? 0 : 1));
    mesh.vertices.push_back({0, 0, 0});
    mesh.boneWeights.push_back(Between(0, 1));
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    for (float y : {-1.0f, 1.0f}) {
        SceneObject& bone = scene.CreateObject("bone", &object.transform());
        bone.transform().localPosition({0, y, 0});
        skin.bones.emplace_back(bone.transform());
        mesh.bindposes.push_back(bone.transform().worldToLocalMatrix() *
                                 object.transform().localToWorldMatrix());
    }
    return skin;
}

float Off(Vector3 a, Vector3 b) {
    return Vector3::Distance(a, b);
}

std::unique_ptr<Module> NoDevice() {
    return std::make_unique<GraphicsModule>(nullptr);
}

}  // namespace

TEST(SkinnedMesh, ABoneMovesTheVerticesByTheirWeights) {
    Ref<SkinnedMeshRenderer> skin;
    Harness game([&](Scene& scene) { skin = Strip(scene, {5, 0, 0}); }, {&NoDevice});
    game.Step(1);
    const Mesh& bound = *skin->sharedMesh;
    ASSERT_NE(skin->mesh, skin->sharedMesh) << "the skin poses a mesh of its own";
    for (std::size_t v = 0; v < bound.vertices.size(); ++v)
        EXPECT_LT(Off(skin->mesh->vertices[v], bound.vertices[v]), 1e-5f) << "bones where they were bound";

    // The upper bone moves a unit along the skin's x and turns a quarter about z.
    Transform& upper = *skin->bones[1];
    upper.localPosition(upper.localPosition() + Vector3(1, 0, 0));
    upper.localRotation(Quaternion::Euler(0, 0, 90));
    game.Step(1);
    for (std::size_t v = 0; v < 4; ++v) {
        Vector3 was = bound.vertices[v];
        Vector3 expected = was;
        if (was.y > 0) {  // about the bone's own place (0, 1), then moved with it
            Vector3 fromBone = was - Vector3(0, 1, 0);
            expected = Vector3(1 - fromBone.y, 1 + fromBone.x, was.z);
        }
        EXPECT_LT(Off(skin->mesh->vertices[v], expected), 1e-4f) << "vertex " << v;
    }
    // The middle vertex takes half of each bone's move: the lower bone leaves (0, 0) where it is; the upper
    // one, from which it lies at (0, -1), turns it to (1, 0) and carries it to (2, 1).
    const Vector3 middle = {1, 0.5f, 0};
    EXPECT_LT(Off(skin->mesh->vertices[4], middle), 1e-4f);
    EXPECT_GT(skin->mesh->bounds.max().x, 0.9f) << "the bounds follow the pose";

    // Moving the skin object moves everything together: the pose is in its own space.
    skin->transform().position({-3, 2, 0});
    game.Step(1);
    EXPECT_LT(Off(skin->mesh->vertices[4], middle), 1e-4f);
}

TEST(SkinnedMesh, WeightsOnBonesTheSkinLacksAreLeftOutWithOneError) {
    LogCapture log;
    Ref<SkinnedMeshRenderer> skin;
    Harness game([&](Scene& scene) { skin = Strip(scene, {0, 0, 0}); }, {&NoDevice});
    skin->sharedMesh->boneWeights[0].boneIndex0 = 7;  // past the two bones
    skin->sharedMesh->boneWeights[1] = Between(1, -1);
    skin->bones[1]->localPosition({1, 1, 0});
    game.Step(3);
    EXPECT_EQ(skin->mesh->vertices[0], skin->sharedMesh->vertices[0]) << "it stays where it was bound";
    const Vector3 moved = skin->sharedMesh->vertices[1] + Vector3(1, 0, 0);
    EXPECT_LT(Off(skin->mesh->vertices[1], moved), 1e-5f) << "the usable share moves it all the way";
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    skin->sharedMesh->boneWeights.pop_back();  // no longer a weight a vertex: drawn unposed
    game.Step(1);
    EXPECT_EQ(skin->mesh->vertices, skin->sharedMesh->vertices);
}

TEST(SkinnedMesh, ACopyIsPosedByItsOwnBones) {
    Ref<SkinnedMeshRenderer> skin, copy;
    Harness game(
        [&](Scene& scene) {
            skin = Strip(scene, {0, 0, 0});
            copy = scene.Instantiate(*skin);
        },
        {&NoDevice});
    ASSERT_EQ(copy->bones.size(), 2u);
    EXPECT_EQ(copy->bones[1]->parent(), &copy->transform()) << "the copy's bones are its own children";
    EXPECT_EQ(copy->sharedMesh, skin->sharedMesh);
    copy->bones[1]->localPosition({1, 1, 0});
    game.Step(1);
    EXPECT_NE(copy->mesh, skin->mesh);
    EXPECT_EQ(skin->mesh->vertices, skin->sharedMesh->vertices) << "the original is not moved";
    EXPECT_NE(copy->mesh->vertices, skin->sharedMesh->vertices);
}

class SkinRenderTest : public RenderTest {};

TEST_F(SkinRenderTest, ThePosedMeshIsWhatIsDrawn) {
    // The camera sees 6 × 6 units around the origin. The strip lies along x from -1 to 1 (the skin is turned
    // a quarter, so its upper bone is at the left end), then the upper bone lifts the left end by 2 units.
    Ref<SkinnedMeshRenderer> skin;
    Boot([&](Scene& scene) {
        AddCamera(scene, {0, 0, -10}, {0, 0, 0});
        RenderSettings::ambientLight(Color::white());
        skin = Strip(scene, {0, 0, 0});
        skin->sharedMaterial = std::make_shared<Material>(Color::white(), false);
    });
    auto at = [&](float x, float y) {
        return Brightness(
            Pixel(static_cast<int>((x + 3) / 6 * kSize), static_cast<int>((y + 3) / 6 * kSize)));
    };
    EXPECT_GT(at(-0.8f, 0), 600);
    EXPECT_GT(at(0.8f, 0), 600);
    EXPECT_EQ(at(-0.8f, 1.8f), 0);

    skin->bones[1]->localPosition({2, 1, 0});  // the skin's local x is the world's y
    Frame();
    if (const char* keep = std::getenv("VELMORA_KEEP_FRAMES"))
        Save((std::string(keep) + "/skin.png").c_str());
    EXPECT_GT(at(0.8f, 0), 600) << "the end on the lower bone stays";
    EXPECT_GT(at(-0.8f, 1.8f), 600) << "the end on the upper bone went up";
    EXPECT_EQ(at(-0.8f, -0.2f), 0) << "and left where it was";
}

// The game's model files as the scene loads them: every one bakes, the aircraft and the craft keep the
// lengths their speeds and collisions are tuned for, rotors spin about their own hub, and a broken file stops
// the load with its name and line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/graphics/mesh.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "world/model_mesh.h"

using velmora::world::BakeWhenDrawn;
using velmora::world::DataError;
using velmora::world::LoadModel;

namespace {

// A relative path, so the tests find the models only when run from the folder that holds `assets`.
const std::string kAssets = "assets/";

// Takes the names from the disk, so a newly added model file is baked by the test below without
// being listed. The set also gives a fixed order, which directory_iterator does not promise.
std::set<std::string> ModelNames() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kAssets + "models")) {
        if (entry.path().extension() == ".model") names.insert(entry.path().stem().string());
    }
    return names;
}

}  // namespace

// Checks two things: each expected name has a file, and each file found, expected or not, bakes
// into a mesh with triangles and one colour for each vertex.
TEST(Models, EveryFileBakesIntoOneMesh) {
    std::set<std::string> names = ModelNames();
    std::set<std::string> expected = {"plane_a",      "plane_b",      "jet_a", "jet_b",   "heli_a", "heli_b",
                                      "heli_a_rotor", "heli_b_rotor", "enemy", "missile", "bullet", "coin"};
    for (int i = 1; i <= 20; ++i) expected.insert("flight" + std::to_string(i));
    for (const std::string& name : expected) EXPECT_TRUE(names.count(name)) << name << " is missing";
    for (const std::string& name : names) {
        // Catching inside the loop reports a broken file as one failure and lets the remaining
        // models still be baked.
        try {
            auto mesh = LoadModel(kAssets, name);
            EXPECT_FALSE(mesh->triangles.empty()) << name;
            EXPECT_EQ(mesh->colors.size(), mesh->vertices.size()) << name << " is coloured per vertex";
        } catch (const DataError& fault) {
            ADD_FAILURE() << fault.what();
        }
    }
}

TEST(Models, SizesFitWhatTheyAre) {
    struct Case {
        std::string name;
        float shortest, longest;  ///< along z, the nose
    };
    // Limits are inclusive and in model units. A model rescaled beyond its range fails here, so
    // change the range together with whatever relies on that length.
    std::vector<Case> cases = {
        {"plane_a", 24, 26}, {"plane_b", 24, 26}, {"jet_a", 18, 20},  {"jet_b", 18, 20}, {"heli_a", 18, 22},
        {"heli_b", 18, 22},  {"enemy", 18, 22},   {"missile", 8, 10}, {"bullet", 1, 3},  {"coin", 5.5f, 6.5f},
    };
    for (int i = 1; i <= 20; ++i) cases.push_back({"flight" + std::to_string(i), 18, 22});
    for (const Case& c : cases) {
        float length = LoadModel(kAssets, c.name)->bounds.size().z;
        EXPECT_GE(length, c.shortest) << c.name;
        EXPECT_LE(length, c.longest) << c.name;
    }
    engine::Vector3 coin = LoadModel(kAssets, "coin")->bounds.size();
    // A coin 6 across must be less than 1.5 thick.
    EXPECT_LT(coin.y, coin.x / 4) << "the coin lies flat";
    EXPECT_NEAR(coin.x, coin.z, 0.01f) << "the coin is round from above";
}

TEST(Models, RotorsTurnAboutTheirHubAtTheOrigin) {
    for (const char* name : {"heli_a_rotor", "heli_b_rotor"}) {
        auto mesh = LoadModel(kAssets, name);
        // Blades spaced evenly about the hub put the middle of all their corners on it.
        engine::Vector3 middle;
        // This is a plain average over the vertex array, so a corner stored several times counts
        // several times. It lands on the hub only if the blades match in their vertices as well as
        // their spacing.
        for (engine::Vector3 v : mesh->vertices) middle += v;
        middle /= static_cast<float>(mesh->vertices.size());
        EXPECT_LT(middle.magnitude(), 0.1f) << name;
        EXPECT_GT(mesh->bounds.size().x, 16) << name << " spans the helicopter";
        EXPECT_LT(mesh->bounds.size().y, 1) << name << " is flat";
    }
}

TEST(Models, MirroredCopiesAreTrueReflections) {
    // A turned cone and wedge, neither symmetric along y or z, reflected across each plane: every corner of
    // the original, reflected, must be a corner of the copy.
    for (const char* primitive : {"cone", "wedge", "box"}) {
        for (int axis = 0; axis < 3; ++axis) {
            // Unequal sizes and a turn about all three axes make a wrong sign in the mirroring
            // move some corner, where a plain upright box could hide it.
            std::string line = std::string(primitive) + " c pos 3 2 1 size 1 2 3 rot 30 40 50 mirror ";
            // The letters x, y and z follow one another in the character set, so axis 0, 1 or 2
            // gives the matching letter.
            line += static_cast<char>('x' + axis);
            auto parsed = velmora::ParseModel("colour c #FFFFFF\n" + line + "\n", "m");
            ASSERT_TRUE(parsed.model) << parsed.error;
            ASSERT_EQ(parsed.model->parts.size(), 2u);
            // Each part goes into a model of its own, so the two bake into separate meshes that
            // can be compared.
            velmora::ModelData original{{parsed.model->parts[0]}}, copy{{parsed.model->parts[1]}};
            auto a = velmora::world::BakeModel(original, "original"),
                 b = velmora::world::BakeModel(copy, "copy");
            for (engine::Vector3 v : a->vertices) {
                v[axis] = -v[axis];
                float nearest = 1e9f;
                // Searches the whole copy for the closest corner, since the two meshes need not
                // store their corners in the same order. With axis 0, a corner at (3, 2, 1) needs
                // one within 0.001 of (-3, 2, 1).
                for (engine::Vector3 w : b->vertices) nearest = std::min(nearest, (w - v).magnitude());
                ASSERT_LT(nearest, 1e-3f) << line;
            }
        }
    }
}

TEST(Models, ABrokenFileNamesItselfAndTheLine) {
    velmora::testing::TempFolder folder;
    std::filesystem::create_directories(folder / "models");
    std::ofstream(folder / "models/broken.model") << "# a wing\ncolour wing #FFFFFF\nbox wing size 4 0 2\n";
    std::string assets = folder.path() + "/";
    try {
        LoadModel(assets, "broken");
        ADD_FAILURE() << "a box without thickness was baked";
    } catch (const DataError& fault) {
        EXPECT_EQ(std::string(fault.what()), assets + "models/broken.model:3: sizes must be above 0");
    }
    EXPECT_THROW(LoadModel(assets, "absent"), DataError);
}

TEST(Models, AModelBakedWhenDrawnKeepsItsBoundsBakesTheSameAgainAndIsLeftOutWhenItsFileIsGone) {
    velmora::testing::TempFolder folder;
    std::filesystem::create_directories(folder / "models");
    // Works on a copy in the temporary folder because the test deletes the file later.
    std::filesystem::copy_file(kAssets + "models/flight7.model", folder / "models/flight7.model");
    const std::string assets = folder.path() + "/";
    std::shared_ptr<engine::Mesh> mesh = LoadModel(assets, "flight7");
    // A copy by value, since BakeWhenDrawn empties the arrays of the mesh itself and the
    // comparisons below need the first bake.
    const engine::Mesh baked = *mesh;

    BakeWhenDrawn(*mesh, assets, "flight7");
    EXPECT_TRUE(mesh->vertices.empty() && mesh->colors.empty() && mesh->triangles.empty());
    // The bounds must outlast the arrays, so the size is still known while there is nothing baked.
    EXPECT_EQ(mesh->bounds.size(), baked.bounds.size());
    const std::uint32_t revision = mesh->revision();
    // Calls the mesh's own remake by hand, which must fill the arrays from the file again without
    // moving the revision on.
    mesh->remake(*mesh);
    EXPECT_EQ(mesh->vertices, baked.vertices);
    EXPECT_EQ(mesh->colors, baked.colors);
    EXPECT_EQ(mesh->triangles, baked.triangles);
    EXPECT_EQ(mesh->revision(), revision) << "the upload under way is of these arrays";

    // Empties the arrays again, so the next remake has to go back to the file, which is gone by
    // then.
    mesh->ReleaseArrays();
    std::filesystem::remove(folder / "models/flight7.model");
    // Starts capturing before the remake so that its error is caught. A missing file at this point
    // must give an empty mesh and a log line naming the file, whereas LoadModel throws DataError
    // for one.
    velmora::testing::LogCapture log;
    EXPECT_NO_THROW(mesh->remake(*mesh));
    EXPECT_TRUE(mesh->vertices.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "flight7.model"));
}

/*
 * Two box colliders ten units apart let one query through each helper hit a different box, which
 * shows whether the two helpers share a result buffer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/scene/scene.h"
#include "game_utility/collider_utility.h"
#include "support/harness.h"
#include "utility/misc/helper.h"

using velmora::testing::Harness;

TEST(ColliderUtility, OverlapsKeepABufferApartFromTheLibraryHelpers) {
    Harness game(
        [](engine::Scene& scene) {
            for (float x : {0.0f, 10.0f}) {
                engine::SceneObject& box = scene.CreateObject(x == 0 ? "near" : "far");
                box.transform().position(engine::Vector2(x, 0));
                box.Add<engine::BoxCollider2D>().size({2, 2});
            }
        },
        {[] { return std::make_unique<engine::Physics2DModule>(); }});
    int count = 0;
    const auto& own = velmora::ColliderUtility::OverlapPoint({0, 0}, count);
    ASSERT_EQ(count, 1);
    const auto& library = Gadrin::Helper::OverlapCircle({10, 0}, 0.5f, count);
    ASSERT_EQ(count, 1);
    // The library query runs before own[0] is read, so with one shared buffer own[0] would have
    // turned into "far" by then.
    EXPECT_NE(&own, &library);
    EXPECT_EQ(own[0]->object().name, "near");
    EXPECT_EQ(library[0]->object().name, "far");
    EXPECT_TRUE(velmora::ColliderUtility::IsOverlappingCircle({10, 0}, 1, 32));
    // The boxes span -1 to 1 and 9 to 11 in x, so 5 lies in the gap.
    EXPECT_FALSE(velmora::ColliderUtility::IsOverlappingPoint({5, 0}));
}

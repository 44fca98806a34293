/*
 * Builds endless paths from chunk templates and walks over them. Init() fills a pool with copies
 * of the templates in turn, and Build() or the runnable builder lines them up. Each passed chunk
 * raises an index until it reaches half the pool; from then on the index stays and the oldest
 * chunk moves to the end. The tests follow this through the index, the chunk order and the
 * player's position.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/scene.h"
#include "support/harness.h"
#include "support/log_capture.h"
#include "utility/path/runnable_path.h"

using namespace engine;
using namespace Gadrin;
using velmora::testing::Harness;

namespace {

/// A chunk 10 long along z, with two waypoints (or none).
RunnablePathChunk& MakeChunk(Scene& scene, const std::string& name, bool waypoints = true) {
    SceneObject& root = scene.CreateTemplate(name);
    auto& chunk = root.Add<RunnablePathChunk>();
    SceneObject& connector = scene.CreateObject("connector", &root.transform());
    // The next chunk begins at the connector, so chunks in a row lie 10 apart.
    connector.transform().localPosition({0, 0, 10});
    chunk.m_connector = &connector.transform();
    if (waypoints) {
        SceneObject& list = scene.CreateObject("playerWayPoints", &root.transform());
        scene.CreateObject("a", &list.transform()).transform().localPosition({0, 0, 0});
        // The last waypoint is only halfway along the chunk; in a row of chunks these points fall
        // at z = 5, 15, 25 and so on.
        scene.CreateObject("b", &list.transform()).transform().localPosition({0, 0, 5});
    }
    return chunk;
}

}  // namespace

TEST(PathBuilder, ChunksTakeTheTemplatesInTurnAndTheOldestMovesToTheEndPastHalfway) {
    Ref<PathBuilder<RunnablePathChunk>> builder;
    Harness game([&](Scene& scene) {
        Ref<RunnablePathChunk> a = MakeChunk(scene, "A"), b = MakeChunk(scene, "B");
        builder = scene.CreateObject("path").Add<PathBuilder<RunnablePathChunk>>();
        builder->m_templates = {a, b};
        builder->m_poolSize = 5;
    });
    builder->Init();
    Transform& path = builder->transform();
    ASSERT_EQ(path.childCount(), 5);
    // Five copies of two templates give A, B, A, B, A. Only the first letter is compared, so the
    // copies may carry a longer name than their template.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(path.GetChild(i).object().name.substr(0, 1), i % 2 == 0 ? "A" : "B");

    builder->Build();
    Vector3 end = builder->GetClosestChunk().transform().position();
    EXPECT_EQ(end, Vector3::zero());
    for (int i = 0; i < 2; ++i) builder->OnChunkPassed();
    EXPECT_EQ(builder->currentChunkIndex(), 2) << "two passes raise the index to half of five";
    // Remembers the chunk at index 2 before the third pass. Afterwards the same index has to give
    // another chunk, since the list has shifted beneath it.
    Transform* oldest = &builder->GetClosestChunk().transform();
    builder->OnChunkPassed();
    EXPECT_EQ(builder->currentChunkIndex(), 2);
    EXPECT_NE(&builder->GetClosestChunk().transform(), oldest) << "the list moved down one place";
}

TEST(RunnablePathBuilder, WalksThePlayerOverEndlesslyRecycledChunks) {
    Ref<RunnablePathBuilder> builder;
    Ref<Transform> player;
    Harness game([&](Scene& scene) {
        Ref<RunnablePathChunk> chunk = MakeChunk(scene, "chunk");
        builder = scene.CreateObject("path").Add<RunnablePathBuilder>();
        builder->m_templates = {chunk};
        player = &scene.CreateObject("player").transform();
        builder->player = player;
    });
    builder->Init();
    EXPECT_TRUE(builder->movePlayer);
    EXPECT_EQ(player->position(), Vector3::zero());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(builder->areas()[i]->transform().position(), (Vector3{0, 0, 10.0f * i}));

    // 10 units a second at 60 frames: a chunk of 10 takes about a second.
    for (int i = 0; i < 60 * 4; ++i) {
        builder->MovePlayer();
        game.Step();
    }
    // After 4 seconds the player is near z = 40, with the last waypoints at 5, 15, 25 and 35
    // behind it, hence four passes.
    EXPECT_EQ(builder->currentChunkIndex(), 4);
    for (int i = 0; i < 60 * 4; ++i) {
        builder->MovePlayer();
        game.Step();
    }
    EXPECT_EQ(builder->currentChunkIndex(), 5) << "from half on, the index stays";
    EXPECT_GT(player->position().z, 75);
    // Near z = 80 eight chunks have been passed. Five of them raised the index, and the other
    // three each moved a chunk to the end, taking it from 90 to 100, 110 and 120.
    EXPECT_EQ(builder->areas().back()->transform().position(), (Vector3{0, 0, 120}))
        << "the oldest went to the end";
}

TEST(RunnablePathChunk, AChunkWithoutWaypointsSaysSoAndIsPassedAtOnce) {
    // Declared before the harness, so it is already listening when Init() reports the error.
    velmora::testing::LogCapture log;
    Ref<RunnablePathBuilder> builder;
    Harness game([&](Scene& scene) {
        Ref<RunnablePathChunk> chunk = MakeChunk(scene, "bare", false);
        builder = scene.CreateObject("path").Add<RunnablePathBuilder>();
        builder->m_templates = {chunk};
        // Half of two is 1, so a single pass can still raise the index.
        builder->m_poolSize = 2;
        builder->player = &scene.CreateObject("player").transform();
    });
    builder->Init();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Add 'playerWayPoints' gameObject to the root and place waypoints there!"));
    // With no waypoint to walk to, one call is enough to pass the chunk, so the player does not
    // get stuck on it.
    builder->MovePlayer();
    EXPECT_EQ(builder->currentChunkIndex(), 1);
}

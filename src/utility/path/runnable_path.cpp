/*
 * Walks the player along the waypoints of the closest chunk. A chunk collects its waypoints in
 * Init, and the builder keeps one index into the list of whichever chunk is closest. That index
 * returns to 0 on every build and every passed chunk, as it means nothing in another list.
 */
#include "utility/path/runnable_path.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "utility/extensions/transform.h"

namespace Gadrin {

void RunnablePathChunk::Init() {
    PooledObject::Init();
    // Without this a second Init would list the same waypoints twice.
    _playerWayPoints.clear();
    engine::Transform* holder = transform().Find("playerWayPoints");
    if (holder != nullptr) {
        for (engine::Transform* waypoint : GetChildren(*holder)) _playerWayPoints.emplace_back(waypoint);
        return;
    }
    engine::Log::Error("Add 'playerWayPoints' gameObject to the root and place waypoints there!");
}

void RunnablePathBuilder::Init() {
    PathBuilder::Init();
    Build();
    const auto& waypoints = m_chunkPool.front()->playerWayPoints();
    if (player && !waypoints.empty()) player->position(waypoints.front()->position());
    movePlayer = true;
}

void RunnablePathBuilder::Build() {
    PathBuilder::Build();
    m_currenPlayerWaypoint = 0;
}

void RunnablePathBuilder::MoveToNextArea() {
    m_currenPlayerWaypoint = 0;
    OnChunkPassed();
}

void RunnablePathBuilder::MovePlayer() {
    if (!movePlayer || !player) return;
    const auto& waypoints = GetClosestChunk().playerWayPoints();
    if (waypoints.empty()) {
        MoveToNextArea();
        return;
    }
    engine::Transform& target = *waypoints[static_cast<std::size_t>(m_currenPlayerWaypoint)];
    if (engine::Vector3::Distance(player->position(), target.position()) < 0.1f) {
        // With three waypoints, reaching index 2 makes it 3 and the area is passed. `target` is
        // still the waypoint just reached, so the new one counts from the next call.
        if (++m_currenPlayerWaypoint >= static_cast<int>(waypoints.size())) MoveToNextArea();
    }
    player->position(engine::Vector3::MoveTowards(player->position(), target.position(),
                                                  engine::Time::deltaTime() * playerSpeed));
    player->LookAt(target.position());
}

}  // namespace Gadrin

#include "utility/path/runnable_path.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace Gadrin {

void RunnablePathChunk::Init() {
    PooledObject::Init();
    _playerWayPoints.clear();
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::Transform& child = transform().GetChild(i);
        if (child.object().name != "playerWayPoints") continue;
        for (int j = 0; j < child.childCount(); ++j) _playerWayPoints.emplace_back(&child.GetChild(j));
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
        if (++m_currenPlayerWaypoint >= static_cast<int>(waypoints.size())) MoveToNextArea();
    }
    player->position(engine::Vector3::MoveTowards(player->position(), target.position(),
                                                  engine::Time::deltaTime() * playerSpeed));
    player->LookAt(target.position());
}

}  // namespace Gadrin

#pragma once
// A path whose chunks carry waypoints (the children of a child named "playerWayPoints"), and a builder that
// walks a player along them, chunk after chunk. Its owner calls Init once and MovePlayer every frame.

#include <vector>

#include "utility/path/path_builder.h"
#include "utility/pools/pooled_object.h"

namespace Gadrin {

class RunnablePathChunk : public PoolSystem::PooledObject<RunnablePathChunk>, public IPathChunk {
public:
    engine::Ref<engine::Transform> m_connector;  ///< set when the scene is built

    PoolSystem::PoolContainer<RunnablePathChunk>* pool() const override { return nullptr; }
    void pool(PoolSystem::PoolContainer<RunnablePathChunk>*) override {}

    /// Finds the waypoints; logs an error and has none without a "playerWayPoints" child.
    void Init() override;
    void OnConnect(IPathChunk&) override {}
    void OnPlayerEnter() override {}
    engine::Transform& connector() const override { return *m_connector; }
    void SetActive(bool active) override { PooledObject::SetActive(active); }
    engine::Transform* cachedTransform() const override { return PooledObject::cachedTransform(); }
    void Prepare() override {}

    const std::vector<engine::Ref<engine::Transform>>& playerWayPoints() const { return _playerWayPoints; }

private:
    std::vector<engine::Ref<engine::Transform>> _playerWayPoints;
};

class RunnablePathBuilder : public PathBuilder<RunnablePathChunk> {
public:
    float playerSpeed = 10;
    engine::Ref<engine::Transform> player;  ///< set when the scene is built
    bool movePlayer = false;

    /// Builds the path and puts the player on the first waypoint.
    void Init() override;
    void Build() override;
    /// A step towards the current waypoint; near it, the next one, chunk after chunk. A chunk without
    /// waypoints is passed at once.
    virtual void MovePlayer();
    void MoveToNextArea();
    const std::vector<engine::Ref<RunnablePathChunk>>& areas() const { return m_chunkPool; }
    int waypoint() const { return m_currenPlayerWaypoint; }

private:
    int m_currenPlayerWaypoint = 0;
};

}  // namespace Gadrin

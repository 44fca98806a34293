#pragma once
// Records an object's path into a data asset: a snapshot each time it has moved more than `distanceRate`
// since the last one, while recording. R starts a recording (again), S ends it.

#include <vector>

#include "engine/base/vector3.h"
#include "engine/input/input.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace Gadrin {

class PositionTrackerData : public engine::Asset {
public:
    int maxCount = 1000;
    const void* gizmo = nullptr;  ///< shown by editing tools only
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> eulers;
    engine::Vector3 startPoint;

    /// Appends the target's world position and angles while the lists hold no more than maxCount entries,
    /// so a recording keeps at most maxCount + 1.
    void AddSnapshot(const engine::Transform& target);
    void Clear();
    void StartRecording(const engine::Transform& target);
};

class PositionTracker : public engine::Component {
public:
    float distanceRate = 0.5f;
    PositionTrackerData* m_data = nullptr;  ///< set when the scene is built
    bool m_recordOnStart = false;
    engine::KeyCode m_startRecordingKey = engine::KeyCode::R;
    engine::KeyCode m_endRecordingKey = engine::KeyCode::S;

    /// Empties the data and starts from the object's position.
    void StartRecording();
    bool isRecording() const { return m_isRecording; }

    void Start() override;
    void Update() override;

private:
    engine::Vector3 m_prevPosition;
    bool m_isRecording = false;
};

}  // namespace Gadrin

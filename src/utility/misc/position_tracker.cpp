/*
 * Turns key presses and movement into calls on the data asset, frame by frame. StartRecording
 * empties the lists and stores the start point; later frames append snapshots until the lists are
 * full.
 */
#include "utility/misc/position_tracker.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Gadrin {

void PositionTrackerData::AddSnapshot(const engine::Transform& target) {
    if (static_cast<int>(positions.size()) > maxCount) return;
    positions.push_back(target.position());
    eulers.push_back(target.eulerAngles());
}

void PositionTrackerData::Clear() {
    positions.clear();
    eulers.clear();
}

void PositionTrackerData::StartRecording(const engine::Transform& target) {
    startPoint = target.position();
}

void PositionTracker::StartRecording() {
    if (m_data == nullptr) {
        engine::Log::Error("{}: the position tracker has no data to record into", object().name);
        return;
    }
    m_isRecording = true;
    m_data->Clear();
    m_data->StartRecording(transform());
}

void PositionTracker::Start() {
    if (m_recordOnStart) StartRecording();
}

void PositionTracker::Update() {
    if (engine::Input::GetKeyDown(m_startRecordingKey)) StartRecording();
    // Tested after the start key, so pressing both in one frame leaves recording off, with the
    // lists already emptied.
    if (engine::Input::GetKeyDown(m_endRecordingKey)) {
        m_isRecording = false;
    } else if (m_isRecording &&
               engine::Vector3::Distance(transform().position(), m_prevPosition) > distanceRate) {
        // Distance counts from the last position taken here, not from the last frame, so slow
        // movement adds up: at a rate of 0.5, steps of 0.2 in one direction trigger on the third.
        m_prevPosition = transform().position();
        m_data->AddSnapshot(transform());
    }
}

}  // namespace Gadrin

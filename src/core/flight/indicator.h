#pragma once
// The arrow at the edge of the view that points at something outside it.

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

class CameraController;

/// Sits at the nearest point of the play field while its object is outside the view, from a spawn or
/// launch until the object first enters the view; then it hides until the next Show.
class Indicator : public engine::Component {
public:
    static constexpr float kIconHeight = 1;

    float radius = 6;  ///< inset from the edge of the play field
    engine::Ref<engine::Transform> icon;
    engine::Ref<CameraController> cam;  ///< found in the scene when it wakes
    bool active = false;

    void Show();  ///< enables it and shows the icon
    void Hide();  ///< disables it and hides the icon

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace velmora

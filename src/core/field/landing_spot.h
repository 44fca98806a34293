#pragma once
// A landing pad of the current airport.

#include "core/engine_types.h"
#include "core/flight/aircraft_type.h"
#include "engine/base/animation_curve.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

class Hostage;

/// Takes one aircraft type. When the craft or a tagged aircraft touches it, every tagged aircraft of its
/// type is offered; those accepted land one after another, 1.5 s apart.
class LandingSpot : public engine::Component {
public:
    static constexpr float kTagSettleTime = 0.4f;  ///< no landing this soon after any tag
    static constexpr float kLandingSpacing = 1.5f;
    static constexpr float kMinHeadingDot = 0.5f;  ///< with restrictLandAngle: within 60 degrees of the pad

    engine::AnimationCurve landingCurve;  ///< progress of the descent, 0..1 in, interpolation factor out
    float landDuration = 2;               ///< of the descent
    bool restrictLandAngle = false;
    AircraftType type = AircraftType::Plane;
    engine::Ref<engine::Transform> landPoint;    ///< final position and rotation of a landed aircraft
    engine::Ref<engine::SceneObject> highlight;  ///< its ground position is the pad's marked point
    bool occupied = false;                       ///< while set the pad ignores contacts
    engine::AudioClip* landSound = nullptr;
    engine::Ref<engine::AudioSource> aSource;
    engine::Ref<engine::Collider> col;
    float lastHostageLanded = -1000;  ///< when the latest accepted landing starts

    /// The highlight's x and z at the bottom of the collider: where landing aircraft fly to.
    engine::Vector3 MarkedLandSpot() const;
    void TryLandHostage(Hostage& h);
    void Prepare();                   ///< not occupied, highlight off
    void SetOccupied(bool occupied);  ///< does nothing

    void Awake() override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    /// Tagged and still flying beside the craft: neither released nor already landing.
    static bool InFormation(const Hostage& h);
};

}  // namespace velmora

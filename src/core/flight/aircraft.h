#pragma once
// The flight body of everything that flies: the player's craft, the rescuable aircraft, the fight enemies.

#include <limits>
#include <string_view>
#include <vector>

#include "core/combat/missile_hit.h"
#include "core/engine_types.h"
#include "core/flight/aircraft_type.h"
#include "engine/base/animation_curve.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace velmora {

class LandingSpot;
class SideMover;

/// The engine numbers of an aircraft, copied by value.
struct PlaneEngine {
    float maxSpeed = 0;    ///< units a second at a speed factor of 1
    float steerSpeed = 0;  ///< most yaw change, degrees a second
    float steerDamp = 0;   ///< the smoothed steering follows at 10 / steerDamp a second
};

/// Owns the rigid body and engine numbers; steers in the ground plane y = 0 with the visible model banked,
/// crashes, reacts to missile hits, and lands on a pad. Flying → Landing → Landed; Flying or Landing →
/// Crashed; Prepare makes any aircraft a fresh flying one. The object is inactive from a crash until then.
class Aircraft : public engine::Component, public IMissileHit {
public:
    /// For callers that do not limit a turn.
    static constexpr float kNoRotateCap = std::numeric_limits<float>::max();
    static constexpr float kTiltRate = 10;
    static constexpr float kMissileHitTorque = 5000;
    static constexpr float kApproachDistance = 5;  ///< ground distance at which the descent begins
    static constexpr float kApproachTurnRate = 180;
    static constexpr float kApproachSpeed = 40;
    static constexpr float kLandedScale = 0.5f;
    static constexpr float kLandingTextHeight = 20;
    static constexpr std::string_view kLandingText = "PERFECT {0} +{1}";  ///< translated, then formatted

    /// Every steering step of every aircraft, with its yaw change in degrees.
    static inline engine::Event<float> OnAircraftRotatedBy;

    AircraftType type = AircraftType::Plane;
    AircraftState state = AircraftState::Flying;
    engine::Ref<engine::Transform> center;  ///< distances between aircraft are measured between centres
    engine::Event<> onCrash;
    engine::Event<> onStartLanding;
    engine::Event<> onLanded;
    engine::Ref<engine::ParticleSystem> fire;  ///< shown only while crashed; may be empty
    engine::Ref<engine::SceneObject> solidCollider;
    PlaneEngine engine{15, 50, 5};                 ///< the working numbers
    engine::AnimationCurve meshTiltCurve;          ///< bank angle in degrees over the banking value 0..1
    engine::Ref<engine::Transform> meshTransform;  ///< the visible model; the craft puts its character's here
    engine::Ref<engine::Rigidbody> body;
    float currentDirection = 0;              ///< smoothed steering, about -1..1
    engine::Vector3 currentDirectionVector;  ///< read only by MoveToCurrentDirection
    std::vector<engine::Ref<engine::TrailRenderer>> trails;
    engine::Ref<SideMover> sideMover;  ///< may be absent
    PlaneEngine defaultEngine;         ///< restored by Prepare
    float currentTiltDirection = 0;    ///< smoothed banking, about -1..1
    int startLayer = 0;
    engine::Ref<engine::AudioSource> aSource;  ///< the engine sound; plays with the music switch
    bool initialized = false;

    engine::AudioSource* GetAudioSource() const;  ///< the engine sound
    /// Stops or plays the engine sound.
    void MuteAudio(bool mute);
    /// Pauses a playing smoke trail until the end of the frame, as a routine of `owner`, so that a jump to
    /// the other edge of the field draws no streak across it.
    static void PauseSmokeForTheFrame(engine::Component& owner,
                                      const engine::Ref<engine::ParticleSystem>& smoke);

    /// Caches the body, trails, layer, sound and edge mover, and copies the engine; once.
    void EnsureInitialized();
    void Prepare();
    /// One physics step: `speed` is a factor on maxSpeed, `direction` the steering (-1, 0 or 1), `rotateCap`
    /// the most yaw change in degrees allowed in this step.
    void Move(float speed, float direction, float rotateCap);
    void RotateTo(float angle, float speed);  ///< nothing calls it
    void MoveToCurrentDirection();            ///< nothing calls it
    void Crash();
    void DisableAircraft();  ///< marks it crashed, without effect or event
    /// Lands on the pad after `delay` seconds; the landing counts as it begins.
    void Land(LandingSpot& spot, float delay);
    void OnMissileHit(Missile& missile) override;
    void ClearTrails();
    /// The aircraft was wrapped or bounced at an edge: no trail across the field.
    void OnRelocate(engine::Vector3 transition, engine::Quaternion rotation);
    /// Distance in the ground plane.
    static float NoYDistance(engine::Vector3 p1, engine::Vector3 p2);

    void Awake() override;

private:
    engine::Routine LandingRoutine(engine::Ref<LandingSpot> spot, float delay);
};

}  // namespace velmora

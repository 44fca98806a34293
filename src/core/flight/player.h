#pragma once
// The player's craft.

#include <optional>
#include <vector>

#include "core/combat/bullet_hit.h"
#include "core/engine_types.h"
#include "core/flight/aircraft_type.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector2.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace velmora {

class Aircraft;
class Gun;
class Health;
class Hostage;
class LandingSpot;
struct Character;

/// Turns the player's drag into steering for its Aircraft body each physics step, flies at the speed the
/// stage, the power-ups and the character give, and flies every tagged aircraft with the same input so the
/// formation turns as one. It tags aircraft it touches, releases them on a downward swipe, hands them to
/// landing pads, takes its own crashes out of the lives display, fires by itself in a fight, and grows in
/// or shrinks away as runs start and end. After waking it is invisible and still until Prepare.
class Player : public engine::Component, public IBulletHit {
public:
    static constexpr float kSwipeMinShare = 0.2f;  ///< of the pixel height, downwards
    static constexpr float kSwipeMaxTime = 2;
    static constexpr float kTagPauseAfterDrop = 0.5f;
    static constexpr float kCrashGrace = 3;        ///< a crash this soon after a lost life only resets
    static constexpr float kFormationRadius = 20;  ///< tagged aircraft closer than this push apart
    static constexpr float kFormationPush = 50;
    static constexpr float kDragGain = 10;  ///< drag in pixels × this / pixel width nudges the heading
    static constexpr float kGrowRate = 2;   ///< scale units a second
    static constexpr engine::Vector3 kFightPosition{0, 0, -50};

    /// The speed factor times the step time of every physics step in which the craft flies.
    static inline engine::Event<float> OnPlayerMovedBy;
    /// Game time of the last tag; the landing pads wait a little after it.
    static inline float LastTaggedHostageAt = 0;

    float taggedAircraftDistance = 20;  ///< from the craft, for each tagged aircraft after the first
    engine::Ref<Gun> gun;
    float fireRate = 0.5f;  ///< seconds between automatic shots in a fight
    engine::Ref<Aircraft> aircraft;
    engine::Ref<engine::ParticleSystem> smoke;           ///< damage smoke; the character model's
    float prevDirection = 0;                             ///< last result of GetAxis
    std::vector<engine::Ref<Hostage>> pickedUpHostages;  ///< in tag order
    std::vector<engine::Ref<Hostage>> landingBuffer;     ///< TouchedLandingSpot's copy of them, kept
    engine::Ref<Health> health;
    bool turningLeft = false;   ///< nothing reads it
    bool turningRight = false;  ///< nothing reads it
    float currentSpeed = 0;     ///< speed factor of the current step
    float targetAngle = 0;      ///< written by Joystick; nothing reads it
    float shotTime = 0;
    bool useJoystick = false;                     ///< nothing reads it
    std::optional<engine::Vector3> lastTouchPos;  ///< pointer at the previous step of a drag
    std::optional<engine::Vector2> swipeFromPos;
    float swipeStart = 0;
    float canPickUpHostagesFrom = 0;                      ///< no tag before this game time
    float lastCrash = -100;                               ///< nothing reads it
    engine::Ref<engine::AudioSource> effectsAudioSource;  ///< plays tagClip
    engine::Vector3 startPosition;
    /// The character whose model it shows; points into CharacterManager::characters, which never grows.
    Character* appliedCharacter = nullptr;
    float targetSize = 0;
    bool canMove = false;
    engine::AudioClip* tagClip = nullptr;

    void Prepare(bool canMove);  ///< ready for a run (or, without moving, for the menu)
    void ShrinkDown();
    void ExpandAppear();  ///< back to the start position, growing into view
    void ApplyCharacter(Character* character);
    void PickUpHostage(Hostage& hostage);
    void LandHostage(Hostage& hostage);
    void OnHostageCrashed(Hostage& hostage);
    void DropHostages();
    void TouchedLandingSpot(LandingSpot& spot);
    int PickedUpOfType(AircraftType type) const;
    bool HasTaggedHostages() const;
    void ShowHealthBar(bool show);
    void MuteAudio(bool mute);
    void OnBulletHit(Bullet& b) override;  ///< one hit point
    void OnCrash();
    void OnRelocate(engine::Vector3 transition, engine::Quaternion rotation);
    float GetAxis();  ///< a one-thumb steering value; nothing calls it
    /// -1 when the shortest turn from `current`'s yaw to `target`'s is to the left, else +1.
    static float RotateDir(engine::Quaternion current, engine::Quaternion target);

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;  ///< tagging

private:
    void SwipeCheck();
    void Steer(float& direction, float& rotateCap);
    void FlyToFightPosition();
    void FlyFormation(float direction, float rotateCap);
    engine::Routine TakeOver(engine::Ref<Hostage> hostage);
};

}  // namespace velmora

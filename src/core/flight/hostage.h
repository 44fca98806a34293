#pragma once
// A rescuable aircraft.

#include <optional>
#include <vector>

#include "core/engine_types.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game_utility/pool.h"

namespace velmora {

class Aircraft;
class Indicator;
class Player;

/// A pooled big plane, small plane or helicopter: it flies straight across the field until the craft tags
/// it, moves to its place in the formation, hands itself over as its landing begins, reports its crash, and
/// crashes with any other free aircraft it touches. Tagged aircraft never collide. Pooled → spawned (free,
/// arrow shown) → tagged → landing → landed (deactivated); free or tagged → crashed.
class Hostage : public engine::Component, public IPoolable {
public:
    static constexpr float kRepositionSpeed = 100;  ///< towards its formation place, units a second
    static constexpr float kCollisionCooldown = 1;
    static constexpr float kOldSmokeSpeed = 4;  ///< the trail left behind fades fast
    static constexpr float kOldSmokeLifetime = 30;
    static constexpr int kSpareSmokes = 2;  ///< trails kept for landings that follow within its lifetime

    float speed = 0.6f;     ///< speed factor of free flight
    bool pickedUp = false;  ///< tagged
    engine::Ref<Aircraft> aircraft;
    float direction = 0;  ///< steering of free flight; always 0, so free aircraft fly straight
    /// A delayed call for this aircraft, cancelled when it lands; nothing sets it.
    std::optional<int> missileInvokeID;
    engine::Ref<Indicator> indicator;
    engine::Ref<Player> player;    ///< the craft that tagged it
    float hostageCollideTime = 0;  ///< the last mid-air collision it detected
    engine::Ref<engine::ParticleSystem> smoke;
    engine::Vector3 Reposition;  ///< offset still to travel to its formation place

    engine::Vector3 TargetPosition() const;  ///< position + Reposition

    void Prepare() override;  ///< a fresh free aircraft: at every spawn and before its first frame
    void PickUp(Player& player);
    void MuteAudio(bool mute);
    void OnCrash();
    void OnStartLanding();
    void OnLanded();
    void OnRelocate(engine::Vector3 transition, engine::Quaternion rotation);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerStay(engine::Collider& other) override;  ///< mid-air collisions
    void OnDestroy() override;

private:
    /// The trail that goes on with the aircraft as its landing begins: a spare taken up again, or a new copy
    /// when every trail of its earlier landings is still fading.
    engine::ParticleSystem& FreshSmoke(const engine::ParticleSystem& old);
    /// Runs on the trail left in the air: when its time is up, at the end of that frame as a destroyed
    /// object would go, it is put away for a later landing of `owner` (destroyed when `owner` is gone).
    static engine::Routine PutAwayWhenFaded(engine::Ref<Hostage> owner,
                                            engine::Ref<engine::ParticleSystem> trail);

    /// The trails of earlier landings, put away, inactive. They are kept rather than copied and destroyed at
    /// every landing, so that landings in busy flight allocate nothing.
    std::vector<engine::Ref<engine::ParticleSystem>> _spareSmoke;
};

}  // namespace velmora

#pragma once
// The speed boost and the freeze.

#include "core/engine_types.h"
#include "engine/base/animation_curve.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

class Hostage;
struct GameOverview;

/// Grants and runs the two power-ups. Every fifth landing earns a speed boost (at most 3 held); the freeze
/// is earned once a run after enough landings on the boss level and slows the world while the ambient light
/// turns to the freeze colour. A won or failed run resets both; an abandoned one keeps them.
class PowerupManager : public engine::Component {
public:
    static constexpr int kMaxSpeedBoosts = 3;
    static constexpr int kLandingsPerSpeedBoost = 5;
    static constexpr float kLightFadeRate = 2;  ///< ambient channels and light intensity, per second

    engine::Color freezeAmbientColor;
    engine::Ref<engine::Light> freezeLight;  ///< fades in during the freeze
    float freezeLightIntensity = 0;
    engine::AnimationCurve speedBoostCurve;  ///< boost strength over the boost's normalised time
    float lastSpeedBoost = -1000;
    float lastFreeze = -1000;
    int speedBoostUsesleft = 0;
    int hostagesUntilSpeedBoost = kLandingsPerSpeedBoost;
    int hostagesForFreeze = 0;  ///< landings on the boss level counted towards the freeze
    bool canGiveFreeze = true;
    bool freezeAvailable = false;       ///< earned and not yet used
    engine::Color defaultAmbientColor;  ///< the scene's ambient light when it wakes

    void TryActivateSpeedBoost();  ///< not while one runs, none is held, or aircraft are tagged
    void TryActivateFreeze();
    bool SpeedBoostActive() const;
    bool FreezeActive() const;
    /// 1 + the boost curve × the boost multiplier; read by the craft every physics step.
    float CurrentSpeedMultiplier() const;
    void OnHostageLanded(Hostage& h);
    void OnGameEnded(const GameOverview& ovw);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace velmora

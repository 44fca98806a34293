#pragma once
// The store of visual effects.

#include <string>
#include <vector>

#include "core/effects/particle_effect.h"
#include "core/effects/rising_text.h"
#include "engine/base/color.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

/// Two celebration effects, seven pooled ones and the floating texts. Texts are queued and released at most
/// one every risingTextDelay, so that texts asked for together do not overlap.
class EffectManager : public engine::Component {
public:
    static constexpr int kRisingTextRoom = 16;  ///< texts waiting at once before the queue grows

    static EffectManager* Instance();  ///< a later one replaces it

    ParticleEffect confetti;      ///< a stage won, the tutorial's end
    ParticleEffect risingEmbers;  ///< a level completed
    ParticleEffectPooled explosionPurple;
    ParticleEffectPooled explosionRed;
    ParticleEffectPooled explosionGreen;
    ParticleEffectPooled explosionBlue;
    ParticleEffectPooled radarRings;
    ParticleEffectPooled novaYellow;    ///< tagging and dropping aircraft
    ParticleEffectPooled beamUpYellow;  ///< landing
    RisingTextPool risingTextPool;
    float risingTextDelay = 0.2f;  ///< least time between two floating texts

    /// Queues a white floating text.
    void SpawnRisingText(engine::Vector3 position, std::string content);
    /// The explosion of the current ground theme: 0 green, 1 blue, 2 red, any other purple.
    ParticleEffectPooled& ColoredExplosion();

    void Awake() override;
    void Update() override;

private:
    struct RisingTextEntry {
        std::string Content;
        engine::Color Color;
        engine::Vector3 Position;
    };

    /// First in, first out; nothing clears it. A list with its room taken at the start, as so few ever wait
    /// that moving them up costs less than the blocks a double-ended queue takes and gives back.
    std::vector<RisingTextEntry> risingTextQueue;
    float lastRisingText = -1000;
};

}  // namespace velmora

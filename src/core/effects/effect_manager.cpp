/*
 * Hands out pooled effects and spaces out floating texts. Awake prepares the pools under this
 * object's transform, so it must run before an effect is picked. SpawnRisingText only queues;
 * Update later takes the oldest entry and spawns it.
 */
#include "core/effects/effect_manager.h"

#include "core/field/environment_manager.h"
#include "core/game_manager.h"
#include "core/game_time.h"
#include "engine/scene/loop.h"

namespace velmora {

namespace {

EffectManager* s_instance = nullptr;

void ResetAtShutdown() {
    static bool registered = (engine::Loop::AtShutdown([] { s_instance = nullptr; }), true);
    (void)registered;
}

}  // namespace

EffectManager* EffectManager::Instance() {
    return s_instance;
}

void EffectManager::Awake() {
    ResetAtShutdown();
    s_instance = this;
    risingTextQueue.reserve(kRisingTextRoom);
    engine::Transform& parent = transform();
    explosionPurple.Init(parent);
    explosionRed.Init(parent);
    explosionGreen.Init(parent);
    explosionBlue.Init(parent);
    risingTextPool.Init(&parent);
    radarRings.Init(parent);
    novaYellow.Init(parent);
    beamUpYellow.Init(parent);
}

void EffectManager::SpawnRisingText(engine::Vector3 position, std::string content) {
    risingTextQueue.push_back({std::move(content), engine::Color::white(), position});
}

ParticleEffectPooled& EffectManager::ColoredExplosion() {
    EnvironmentManager* environment = GameManager::Environment();
    // With no environment the index counts as 0, which gives green.
    switch (environment ? environment->groundMatIndex : 0) {
        case 0:
            return explosionGreen;
        case 1:
            return explosionBlue;
        case 2:
            return explosionRed;
        default:
            return explosionPurple;
    }
}

void EffectManager::Update() {
    const float now = Now();
    // The start value of -1000 lets the first text out at once. With a delay of 0.2, a text
    // released at 5.0 holds the next one until the first update after 5.2.
    if (risingTextQueue.empty() || now - lastRisingText <= risingTextDelay) return;
    // The entry is moved out first because erase destroys the front element.
    RisingTextEntry entry = std::move(risingTextQueue.front());
    risingTextQueue.erase(risingTextQueue.begin());
    risingTextPool.Pick().Spawn(entry.Position, std::move(entry.Content), entry.Color);
    lastRisingText = now;
}

}  // namespace velmora

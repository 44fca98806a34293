#pragma once
// Air fights: an interlude of enemy planes chasing the craft.

#include <vector>

#include "core/combat/fight.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "game_utility/pool.h"

namespace velmora {

class Enemy;
class Player;

/// Runs one fight at a time: it waits until the craft has flown to its fight position and the player taps,
/// spawns enemies outside the view, counts kills and ends the fight when enough are down. No code starts a
/// fight; only scene bindings call StartFight, StartMoving and ReSpawn. Every operation start clears a
/// fight without raising onFightEnded.
class FightController : public engine::Component {
public:
    static constexpr float kSpawnInterval = 3;   ///< game time between timed spawns
    static constexpr float kSpawnDistance = 50;  ///< outside the view's corners

    static FightController* Instance();

    FightEvent onFightStarted;
    engine::Event<> onFightEnded;  ///< only when a fight ends by kills
    engine::Ref<Player> player;
    Fight firstFight;  ///< for scene bindings; no code reads it
    int poolSize = 5;  ///< copies per enemy template
    std::vector<engine::Ref<Enemy>> enemyTemplates;
    std::vector<Pool<Enemy>> enemyPools;  ///< one per template
    Fight* activeFight = nullptr;         ///< the running fight (the record given to StartFight), or none
    std::vector<engine::Ref<Enemy>> activeEnemies;  ///< spawned and not yet killed
    int enemiesSpawned = 0;
    int enemiesKilled = 0;
    bool waitingForPlayer = false;  ///< the craft flies to its fight position and waits for a tap
    bool onPosition = false;        ///< the craft has reached its fight position (set by the craft)
    float enemySpawnTime = 0;       ///< the last spawn, or the fight's start

    bool active() const { return activeFight != nullptr; }

    void StartFight(Fight& fight);
    void StartMoving();  ///< two enemies, and the fight begins without a tap
    void ReSpawn(Enemy& e);
    void KillEnemy(Enemy& e);
    void Spawn();
    void EndActiveFight();  ///< crashes every active enemy and raises onFightEnded
    void HideAll();         ///< clears an active fight silently

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace velmora

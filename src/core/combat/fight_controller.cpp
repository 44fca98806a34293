/*
 * Keeps a pointer to the running fight's record, which the other calls test to see whether a fight
 * is on. StartFight sets it and resets the counters, Update spawns the opening pair on a tap and
 * later enemies by time, and KillEnemy replaces losses until the kills reach the record's amount
 * and EndActiveFight runs. The enemies come from the pools built in Awake.
 */
#include "core/combat/fight_controller.h"

#include "core/combat/enemy.h"
#include "core/field/camera_controller.h"
#include "core/flight/aircraft.h"
#include "core/game_time.h"
#include "core/run/mission_controller.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace velmora {

namespace {

FightController* s_instance = nullptr;

// The function-local static is initialised once, so repeated Awake calls register a single
// shutdown handler.
void ResetAtShutdown() {
    static bool registered = (engine::Loop::AtShutdown([] { s_instance = nullptr; }), true);
    (void)registered;
}

}  // namespace

FightController* FightController::Instance() {
    return s_instance;
}

void FightController::Awake() {
    ResetAtShutdown();
    s_instance = this;
    for (auto& t : enemyTemplates) enemyPools.emplace_back(*t, poolSize);
}

void FightController::Start() {
    if (MissionController* mission = MissionController::Instance())
        mission->onOperationStarted.AddListener(this, &FightController::HideAll);
}

void FightController::HideAll() {
    if (!active()) return;
    activeFight = nullptr;
    for (auto& pool : enemyPools) pool.DisableAll();
}

// The record is kept by address and its startTime is written, so it must outlive the fight.
// activeFight is set before the event, so listeners already find the fight active.
void FightController::StartFight(Fight& fight) {
    waitingForPlayer = true;
    onPosition = false;
    enemySpawnTime = Now();
    enemiesSpawned = enemiesKilled = 0;
    activeEnemies.clear();
    fight.startTime = Now();
    activeFight = &fight;
    onFightStarted.Invoke(fight);
}

void FightController::StartMoving() {
    Spawn();
    Spawn();
    waitingForPlayer = false;
}

void FightController::Update() {
    if (!active()) return;
    if (waitingForPlayer && onPosition) {
        if (engine::Input::GetMouseButtonDown(0)) {
            Spawn();
            Spawn();
            waitingForPlayer = false;
        }
        return;
    }
    if (Now() - enemySpawnTime > kSpawnInterval && enemiesSpawned < activeFight->enemyAmount) Spawn();
}

void FightController::Spawn() {
    if (enemyPools.empty()) return;
    Pool<Enemy>& pool = enemyPools[engine::Random::Range(0, static_cast<int>(enemyPools.size()))];
    Enemy& enemy = pool.Pick();
    enemy.aircraft->transform().position(CameraController::GetRandomPointOutside(kSpawnDistance));
    enemy.Prepare();
    activeEnemies.emplace_back(enemy);
    ++enemiesSpawned;
    // Replacements restart the spawn interval too, not just timed spawns.
    enemySpawnTime = Now();
}

void FightController::KillEnemy(Enemy& e) {
    // Unlisting precedes the active test, so an enemy that goes down after the fight still leaves
    // the list.
    std::erase_if(activeEnemies, [&](const engine::Ref<Enemy>& listed) { return listed.get() == &e; });
    if (!active()) return;
    ++enemiesKilled;
    // With an enemyAmount of 5, kills bring replacements until 5 have been spawned; the fifth kill
    // ends the fight.
    if (enemiesSpawned < activeFight->enemyAmount) Spawn();
    if (activeFight && enemiesKilled >= activeFight->enemyAmount) EndActiveFight();
}

void FightController::EndActiveFight() {
    if (!active()) return;
    // Cleared before the crashes, so that a KillEnemy call arising from them neither counts nor
    // spawns.
    activeFight = nullptr;
    for (auto& pool : enemyPools) {
        for (auto& enemy : pool.instances)
            if (enemy && enemy->object().activeSelf()) enemy->aircraft->Crash();
    }
    onFightEnded.Invoke();
}

// The counters stay as they are: the same plane returns without using up another of the fight's
// enemies.
void FightController::ReSpawn(Enemy& e) {
    if (!active()) {
        e.object().SetActive(false);
        return;
    }
    e.aircraft->transform().position(CameraController::GetRandomPointOutside(kSpawnDistance));
    e.Prepare();
}

}  // namespace velmora

#include "core/flight/aircraft_manager.h"

#include "core/field/camera_controller.h"
#include "core/flight/aircraft.h"
#include "core/flight/hostage.h"
#include "core/run/mission_controller.h"
#include "core/tutorial/tutorial_manager.h"
#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "utility/misc/helper.h"

namespace velmora {

namespace {

AircraftManager* s_instance = nullptr;

void ResetAtShutdown() {
    static bool registered = (engine::Loop::AtShutdown([] {
                                  s_instance = nullptr;
                                  AircraftManager::OnHostageSpawned.RemoveAllListeners();
                                  AircraftManager::OnHostageCrashed.RemoveAllListeners();
                                  AircraftManager::OnHostageLanded.RemoveAllListeners();
                              }),
                              true);
    (void)registered;
}

void Remove(std::vector<engine::Ref<Hostage>>& list, const Hostage& h) {
    std::erase_if(list, [&](const engine::Ref<Hostage>& listed) { return listed.get() == &h; });
}

/// A copy that is not in play: its object is inactive once it has landed or crashed, or before its first
/// spawn. One that still flies, is tagged or is landing would lose its task if it were handed out again.
bool IsFree(const Hostage& h) {
    return !h.object().activeSelf();
}

/// The next free copy of one pool in its round-robin order, or nullptr when every copy is in play. The pool
/// is asked at most once for each of its copies, so the cursor keeps its ring order.
Hostage* PickFree(Pool<Hostage>& pool) {
    for (std::size_t i = 0; i < pool.instances.size(); ++i) {
        Hostage& candidate = pool.Pick();
        if (IsFree(candidate)) return &candidate;
    }
    return nullptr;
}

}  // namespace

AircraftManager* AircraftManager::Instance() {
    return s_instance;
}

void AircraftManager::Awake() {
    ResetAtShutdown();
    if (s_instance && s_instance != this) {
        engine::Scene::current().Destroy(object());
        return;
    }
    s_instance = this;
    engine::Scene::current().DontDestroyOnLoad(object());
    for (auto& t : jetTemplates) jetPools.emplace_back(*t, kPoolSize);
    for (auto& t : planeTemplates) planePools.emplace_back(*t, kPoolSize);
    for (auto& t : helicopterTemplates) helicopterPools.emplace_back(*t, kPoolSize);
    activeHostages.reserve(static_cast<std::size_t>(CopyCount()));
}

int AircraftManager::CopyCount() const {
    std::size_t copies = 0;
    for (const auto* pools : {&jetPools, &planePools, &helicopterPools})
        for (const Pool<Hostage>& pool : *pools) copies += pool.instances.size();
    return static_cast<int>(copies);
}

void AircraftManager::Start() {
    spawnPoints = CameraController::GenerateHostageSpawnPoints();
    spawnPoints.Reserve();
}

bool AircraftManager::SpawnHostage(AircraftType type, bool /*top*/) {
    std::vector<Pool<Hostage>>& pools = type == AircraftType::Jet          ? jetPools
                                        : type == AircraftType::Helicopter ? helicopterPools
                                                                           : planePools;
    if (pools.empty()) return false;

    // A random pool of the type first, then the others in order; a type with no copy out of play waits.
    const int first = engine::Random::Range(0, static_cast<int>(pools.size()));
    Hostage* h = nullptr;
    for (std::size_t i = 0; i < pools.size() && !h; ++i) h = PickFree(pools[(first + i) % pools.size()]);
    if (!h) return false;

    std::optional<engine::Vector3> position;
    MissionController* mission = MissionController::Instance();
    const bool tutorialStart =
        TutorialManager::InProgress() && mission && mission->StageIndex() == 0 && mission->LevelIndex() == 0;
    if (tutorialStart && !spawnPoints.Sides.empty() && !spawnPoints.Sides[0].SpawnPoints.empty())
        position = spawnPoints.Sides[0].SpawnPoints.back().Position;
    else
        position = spawnPoints.PickNext();
    if (!position) return false;

    Aircraft& body = *h->aircraft;
    body.transform().position(*position);
    const float targetZ = engine::Random::Range(-kTargetZ, kTargetZ);
    const float yaw = Gadrin::Helper::EulerToTarget({position->z, position->x}, {targetZ, 0}, false);
    body.transform().eulerAngles({0, yaw, 0});

    h->Prepare();
    const bool listed = std::any_of(activeHostages.begin(), activeHostages.end(),
                                    [&](const engine::Ref<Hostage>& r) { return r.get() == h; });
    if (!listed) activeHostages.emplace_back(*h);
    if (!OnHostageSpawned.empty()) OnHostageSpawned.Invoke(*h);
    return true;
}

void AircraftManager::DisableAllHostages() {
    for (auto& pool : jetPools) pool.DisableAll();
    for (auto& pool : helicopterPools) pool.DisableAll();
    for (auto& pool : planePools) pool.DisableAll();
    activeHostages.clear();
}

void AircraftManager::CrashHostage(Hostage& h) {
    Remove(activeHostages, h);
    if (!OnHostageCrashed.empty()) OnHostageCrashed.Invoke(h);
}

void AircraftManager::LandHostage(Hostage& h) {
    Remove(activeHostages, h);
    if (!OnHostageLanded.empty()) OnHostageLanded.Invoke(h);
}

int AircraftManager::GetActiveHostagesCount(AircraftType type) const {
    return static_cast<int>(
        std::count_if(activeHostages.begin(), activeHostages.end(),
                      [&](const engine::Ref<Hostage>& h) { return h->aircraft->type == type; }));
}

std::optional<float> AircraftManager::NearestDistance(const Aircraft& aircraft, float maxDist) const {
    // Each aircraft asks this of every other one each frame: every reference is followed once.
    const auto centreOf = [](const Aircraft& of) {
        const engine::Transform* centre = of.center.get();
        return centre ? centre->position() : of.transform().position();
    };
    const engine::Vector3 from = centreOf(aircraft);
    for (const engine::Ref<Hostage>& h : activeHostages) {
        const Hostage& hostage = *h;
        const Aircraft* other = hostage.aircraft.get();
        if (!other || other == &aircraft || hostage.pickedUp) continue;
        const engine::Vector3 to = centreOf(*other);
        if ((to - from).sqrMagnitude() < maxDist * maxDist) return engine::Vector3::Distance(from, to);
    }
    return std::nullopt;
}

}  // namespace velmora

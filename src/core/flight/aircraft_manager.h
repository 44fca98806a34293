#pragma once
// Owner of every rescuable aircraft.

#include <optional>
#include <vector>

#include "core/flight/aircraft_type.h"
#include "core/flight/spawn_points.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "game_utility/pool.h"

namespace velmora {

class Aircraft;
class Hostage;

/// Builds one pool of 15 copies per aircraft template; spawns an aircraft of a type at the next spawn point
/// outside the view, pointed across the field; keeps the list of aircraft in play and raises the events by
/// which the game learns of spawns, crashes and landings. One per game; it survives scene loads.
class AircraftManager : public engine::Component {
public:
    static constexpr int kPoolSize = 15;    ///< copies per template
    static constexpr float kTargetZ = 200;  ///< spawned aircraft head for (0, 0, z), z within ±this

    static AircraftManager* Instance();
    /// After an aircraft has been placed, prepared and listed.
    static inline engine::Event<Hostage&> OnHostageSpawned;
    /// After a crashed aircraft has left the list.
    static inline engine::Event<Hostage&> OnHostageCrashed;
    /// After a landing aircraft has left the list, as its landing begins.
    static inline engine::Event<Hostage&> OnHostageLanded;

    std::vector<engine::Ref<Hostage>> jetTemplates;    ///< small planes
    std::vector<engine::Ref<Hostage>> planeTemplates;  ///< big planes
    std::vector<engine::Ref<Hostage>> helicopterTemplates;
    std::vector<Pool<Hostage>> planePools;  ///< one per template, index for index
    std::vector<Pool<Hostage>> jetPools;
    std::vector<Pool<Hostage>> helicopterPools;
    std::vector<engine::Ref<Hostage>> activeHostages;  ///< in play, in spawn order
    SpawnPoints spawnPoints;                           ///< laid out before the first frame

    /// Spawns one aircraft of the type; false when no spawn point gives a position. `top` is unused.
    bool SpawnHostage(AircraftType type, bool top);
    /// Deactivates every copy of every pool and empties the list, raising nothing.
    void DisableAllHostages();
    void CrashHostage(Hostage& h);
    void LandHostage(Hostage& h);
    std::vector<engine::Ref<Hostage>>& GetActiveHostages() { return activeHostages; }
    int ActiveHostageCount() const { return static_cast<int>(activeHostages.size()); }
    /// The copies of every pool: the most aircraft that can be in play, or tagged, at once.
    int CopyCount() const;
    int GetActiveHostagesCount(AircraftType type) const;  ///< nothing calls it
    /// The centre distance to the first listed free aircraft other than `aircraft` that lies within
    /// `maxDist` (not necessarily the nearest); empty when there is none.
    std::optional<float> NearestDistance(const Aircraft& aircraft, float maxDist) const;

    void Awake() override;
    void Start() override;
};

}  // namespace velmora

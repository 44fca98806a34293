#pragma once
// The look of the play field: ground theme, airport and pad highlights.

#include <vector>

#include "core/engine_types.h"
#include "core/flight/aircraft_type.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

class LandingSpot;

/// A ground theme: the ground's material and the camera's greyscale effect.
struct Theme {
    engine::Material* material = nullptr;
    bool grayscale = false;
    engine::Texture2D* texture = nullptr;  ///< the greyscale effect's ramp
};

/// Applies the saved ground theme and cycles to the next after each game-over screen, activates the
/// current stage's airport, and lights the pads that take what the craft is towing. It survives scene
/// loads; a later one destroys itself.
class EnvironmentManager : public engine::Component {
public:
    static EnvironmentManager* Instance();

    engine::Ref<engine::MeshRenderer> ground;
    std::vector<Theme> groundMats;
    std::vector<engine::Ref<engine::SceneObject>> airports;  ///< one layout each
    std::vector<engine::Ref<LandingSpot>> landingSpots;      ///< found when it wakes, inactive ones too
    int groundMatIndex = 0;  ///< the current theme; the explosions take their colour from it
    engine::Ref<engine::SceneObject> currentAirport;

    /// The airport of the current stage (its index clamped to the list); every highlight off.
    void SetLevelEnvironment();
    void SetNextGroundMaterial();
    /// Material, greyscale effect and ramp; the index goes to the save (not written).
    void ApplyTheme(const Theme& theme);
    /// On the active pads of that type.
    void SetHighlightActive(AircraftType type, bool active);
    int GroundIndex() const { return groundMatIndex; }

    void Awake() override;
    void Start() override;
};

}  // namespace velmora

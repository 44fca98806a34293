#pragma once
// What the flight part of the scene shares between its pieces: the heights things fly at, the colours of the
// aircraft types, the few materials and textures every flying thing draws with, and small helpers that
// put a model, a trail or a soft particle system on an object. Sharing the materials keeps the aircraft in
// a handful of draw calls however many fly.

#include <cstdint>
#include <memory>

#include "core/flight/aircraft_type.h"
#include "engine/base/color.h"
#include "engine/base/vector3.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/rigidbody.h"

namespace engine {
class SceneObject;
class TrailRenderer;
class MeshRenderer;
class Texture2D;
}  // namespace engine

namespace velmora::world {

// Everything flies in the flight plane y = 0, and the field lays its ground well below it, so that shadows
// fall beside what casts them. Heights above the flight plane: the craft flies a little above the aircraft,
// so that it is drawn over those it tows and its shadow lies further out; effects play above everything
// that flies, and the edge arrows and warning signs are never covered.
inline constexpr float kAircraftAltitude = 0;
inline constexpr float kCraftAltitude = 6;
inline constexpr float kEffectAltitude = 30;
inline constexpr float kMarkerAltitude = 44;
/// The bodies of whatever flies turn only about the vertical: nothing that strikes them, a missile's spin on
/// a craft that is revived at once included, leaves them rolled or pitched out of the flight plane.
inline constexpr std::uint32_t kFlatFlight = engine::kFreezeRotationX | engine::kFreezeRotationZ;

/// The accent of each aircraft type: its edge arrow and its trail; the pads of the field carry it too.
engine::Color TypeColor(AircraftType type);

/// The craft's halo: white light, brighter than anything on the ground.
inline constexpr engine::Color kCraftGlow{0.82f, 1.0f, 1.0f, 1};
/// The outline of the halo where the ground is as bright as its light.
inline constexpr engine::Color kCraftRim{0.08f, 0.12f, 0.28f, 0.8f};
/// The craft's own colour, which no aircraft type uses: its trails and the mark of what it tows.
inline constexpr engine::Color kCraftColor{0.1f, 0.82f, 1.0f, 1};

/// Materials and textures of the flight, made once a scene and shared by every copy.
struct FlightLook {
    std::shared_ptr<engine::Material> model;  ///< lit, white: the baked vertex colours show as they are
    /// The same for each aircraft type and for the craft, which GreyTones tones in the greyscale theme.
    std::shared_ptr<engine::Material> planeModel, jetModel, helicopterModel, craftModel;
    /// Unlit in each type's colour: its edge arrow. GreyTones tones them too.
    std::shared_ptr<engine::Material> planeArrow, jetArrow, helicopterArrow;
    std::shared_ptr<engine::Material> marker;    ///< unlit, white: edge arrows and signs, tinted per renderer
    std::shared_ptr<engine::Material> glow;      ///< additive soft ring, for the craft's halo
    std::shared_ptr<engine::Material> rim;       ///< blended dark band that outlines the halo on snow
    std::shared_ptr<engine::Material> ring;      ///< particles: an additive ring that grows into a shock wave
    std::shared_ptr<engine::Material> flare;     ///< particles: an additive soft glow
    std::shared_ptr<engine::Material> confetti;  ///< particles: small opaque squares
    engine::Material* locked = nullptr;  ///< unlit dark: a locked character's look; in the asset store

    /// Makes the materials, and the textures in the scene's asset store.
    static FlightLook Make();
    /// The model material of an aircraft of `type`.
    const std::shared_ptr<engine::Material>& ModelOf(AircraftType type) const;
    /// The edge arrow's material of an aircraft of `type`.
    const std::shared_ptr<engine::Material>& ArrowOf(AircraftType type) const;
};

/// Adds a renderer of `mesh` with the shared model material; aircraft cast shadows on the ground but take
/// none.
engine::MeshRenderer& AddModel(engine::SceneObject& object, std::shared_ptr<engine::Mesh> mesh,
                               const FlightLook& look);
/// The same with one of the look's model materials.
engine::MeshRenderer& AddModel(engine::SceneObject& object, std::shared_ptr<engine::Mesh> mesh,
                               std::shared_ptr<engine::Material> material);

/// A wingtip ribbon at `local` under `parent`: `color` at the head fading out over `seconds`.
engine::TrailRenderer& AddTrail(engine::SceneObject& parent, engine::Vector3 local, float width,
                                engine::Color color, float seconds);

/// A particle system on a new child: one-shot, no emission until set, soft dots in world space.
engine::ParticleSystem& AddParticles(engine::SceneObject& parent, const char* name, engine::Vector3 local);

/// A colour over lifetime that holds `color` and fades out towards the end.
engine::Gradient FadeOut(engine::Color from, engine::Color to, float holdUntil = 0.4f);

}  // namespace velmora::world

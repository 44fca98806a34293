// The rescuable aircraft: two templates each of big plane, small plane and helicopter, and the manager that
// pools them. An aircraft's body flies in the ground plane with its trigger (tags, pads, mid-air
// collisions) and a solid child (switched on while it is towed); its model flies above, with its trails,
// exhaust, the warning sign over it and the arrow that finds it from the edge of the view.

#include <array>
#include <string>

#include "core/field/side_mover.h"
#include "core/flight/aircraft.h"
#include "core/flight/aircraft_manager.h"
#include "core/flight/hostage.h"
#include "core/flight/hostage_collide_indicator.h"
#include "core/flight/indicator.h"
#include "core/flight/rotor.h"
#include "core/physics_layers.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "world/flight_look.h"
#include "world/flight_parts.h"
#include "world/screen_marker.h"
#include "world/tow_pulse.h"

namespace velmora::world {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

/// One template: its look, its sound and its free-flight speed (at 0.6 of it, 15 to 22 units a second).
struct AircraftKind {
    const char* name;
    AircraftType type;
    const char* model;
    const char* rotor;  ///< a helicopter's, spinning over it at its hub
    Vector3 hub;
    const char* engineSound;
    float maxSpeed;
};

constexpr std::array kKinds{
    AircraftKind{"Plane A", AircraftType::Plane, "plane_a", nullptr, {}, "engine_plane", 27},
    AircraftKind{"Plane B", AircraftType::Plane, "plane_b", nullptr, {}, "engine_plane", 25},
    AircraftKind{"Jet A", AircraftType::Jet, "jet_a", nullptr, {}, "engine_jet", 36},
    AircraftKind{"Jet B", AircraftType::Jet, "jet_b", nullptr, {}, "engine_jet", 34},
    AircraftKind{
        "Heli A", AircraftType::Helicopter, "heli_a", "heli_a_rotor", {0, 3.4f, 1}, "engine_helicopter", 30},
    AircraftKind{
        "Heli B", AircraftType::Helicopter, "heli_b", "heli_b_rotor", {0, 3.4f, 1}, "engine_helicopter", 28},
};

// Shares of the model's longest side: the trigger that tags and collides, and the solid body of a towed one.
constexpr float kTriggerShare = 0.36f;
constexpr float kSolidShare = 0.26f;
constexpr float kBankDegrees = 38;      ///< at a full turn
constexpr float kEngineVolume = 0.22f;  ///< thirty quiet loops together, even in phase, do not clip
constexpr float kWarningVolume = 0.35f;
constexpr float kArrowInset = 11;
constexpr float kArrowSize = 1.3f;
constexpr float kSignGap = 6;  ///< between the aircraft's nose and its warning sign, up the screen

/// The engine sound: it plays with the music switch, from Aircraft::Prepare.
void EngineSound(SceneObject& object, const char* file, float volume) {
    auto& engineSound = object.Add<engine::AudioSource>();
    engineSound.clip = &Sound(file);
    engineSound.loop = true;
    engineSound.playOnAwake = false;
    engineSound.volume = volume;
}

/// The visible model, lifted to its flying height by Altitude; trails at its wingtips (or tail).
SceneObject& Model(World& world, SceneObject& root, const AircraftKind& kind, const FlightLook& look) {
    std::shared_ptr<engine::Mesh> mesh = world.Model(kind.model);
    const engine::Bounds bounds = mesh->bounds;
    SceneObject& model = world.scene.CreateObject(root.name + " model", &root.transform());
    model.transform().localPosition({0, kAircraftAltitude, 0});
    AddModel(model, mesh, look.ModelOf(kind.type));

    const Color trail = Color::Lerp(Color(1, 1, 1, 0.8f), TypeColor(kind.type), 0.3f);
    if (kind.rotor) {
        AddTrail(model, {0, 0, bounds.min().z + 1}, 1.6f, trail, 0.5f);
        std::shared_ptr<engine::Mesh> blades = world.Model(kind.rotor);
        SceneObject& rotor = world.scene.CreateObject(root.name + " rotor", &model.transform());
        rotor.transform().localPosition(
            {0, bounds.max().y + 0.2f, bounds.center.z + bounds.extents.z * 0.15f});
        AddModel(rotor, blades, look.ModelOf(kind.type));
        rotor.Add<Rotor>();
    } else {
        const float tip = bounds.extents.x * 0.94f;
        for (float side : {-1.0f, 1.0f})
            AddTrail(model, {side * tip, 0, bounds.center.z - bounds.extents.z * 0.12f}, 1.1f, trail, 0.55f);
    }
    return model;
}

/// A faint exhaust behind the tail: the aircraft's smoke, handed over as it lands. It hangs from the body,
/// not the model, so that the copy a landing makes goes on from the same place.
engine::ParticleSystem& Exhaust(SceneObject& root, const engine::Bounds& bounds) {
    engine::ParticleSystem& ps = AddParticles(root, "Exhaust", {0, kAircraftAltitude, bounds.min().z});
    ps.main.loop = true;
    ps.main.playOnAwake = true;
    ps.main.duration = 1;
    ps.emission.rateOverTime = 9;
    ps.shape.shapeType = engine::ParticleShape::Sphere;
    ps.shape.radius = 0.6f;
    ps.main.startSpeed = {0.5f, 2};
    ps.main.startSize = {2.2f, 3.4f};
    ps.main.startLifetime = {0.6f, 0.9f};
    ps.main.startColor = Color(1, 1, 1, 0.22f);
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color = FadeOut(Color::white(), Color::white(), 0.2f);
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.size = engine::AnimationCurve::Linear(0, 0.7f, 1, 1.8f);
    ps.main.maxParticles = 20;
    return ps;
}

/// The warning sign over the aircraft, with its rising-pitch sound: shown while another comes near.
SceneObject& WarningSign(World& world, SceneObject& root, float span, const FlightLook& look) {
    SceneObject& sign = world.scene.CreateObject(root.name + " warning", &root.transform());
    auto& renderer = sign.Add<engine::MeshRenderer>(world.Model("warning_sign"), look.marker);
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    auto& marker = sign.Add<ScreenMarker>();
    marker.anchor = root.transform();
    marker.offset = {0, 0, span * 0.5f + kSignGap};
    marker.height = kMarkerAltitude;
    marker.pulse = 0.14f;
    marker.pulseRate = 4;
    auto& sound = sign.Add<engine::AudioSource>();
    sound.clip = &Sound("warning");
    sound.loop = true;
    sound.volume = kWarningVolume;
    sign.SetActive(false);
    return sign;
}

SceneObject& EdgeArrow(World& world, SceneObject& root, std::shared_ptr<engine::Material> tint) {
    SceneObject& arrow = world.scene.CreateObject(root.name + " arrow", &root.transform());
    auto& renderer = arrow.Add<engine::MeshRenderer>(world.Model("edge_arrow"), std::move(tint));
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    auto& marker = arrow.Add<ScreenMarker>();
    marker.size = kArrowSize;
    marker.anchor = root.transform();
    marker.pointAtAnchor = true;
    marker.height = kMarkerAltitude;
    marker.pulse = 0.12f;
    return arrow;
}

/// The ring that pulses under a towed aircraft.
engine::ParticleSystem& TowRing(SceneObject& root, const FlightLook& look, float span) {
    engine::ParticleSystem& ps = AddParticles(root, "Tow pulse", {0, kAircraftAltitude - 3, 0});
    ps.main.simulationSpace = engine::ParticleSimulationSpace::Local;
    ps.main.loop = true;
    ps.main.duration = 0.7f;  // a ring each cycle, the first at once
    ps.emission.bursts.push_back({0, 1});
    ps.shape.enabled = false;
    ps.main.startSpeed = 0;
    ps.main.startSize = span * 1.5f;
    ps.main.startLifetime = 0.9f;
    ps.main.startColor = kCraftColor;
    ps.material = look.ring;
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.size = engine::AnimationCurve::Linear(0, 0.55f, 1, 1);
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color = engine::Gradient({{Color::white(), 0}}, {{0, 0}, {0.9f, 0.2f}, {0, 1}});
    return ps;
}

Hostage& Template(World& world, const AircraftKind& kind, const FlightLook& look,
                  const std::shared_ptr<engine::Material>& arrowTint) {
    SceneObject& root = world.scene.CreateTemplate(kind.name);
    auto& body = root.Add<engine::Rigidbody>();
    body.useGravity = false;
    body.constraints = kFlatFlight;

    SceneObject& model = Model(world, root, kind, look);
    const engine::Bounds bounds = model.GetComponent<engine::MeshRenderer>()->mesh->bounds;
    const float span = std::max(bounds.size().x, bounds.size().z);

    auto& trigger = root.Add<engine::SphereCollider>();
    trigger.radius(span * kTriggerShare);
    trigger.isTrigger(true);
    SceneObject& solid = world.scene.CreateObject(root.name + " solid", &root.transform());
    solid.layer(Layers::kReleasedAircraft);
    solid.Add<engine::SphereCollider>().radius(span * kSolidShare);

    auto& aircraft = root.Add<Aircraft>();
    aircraft.type = kind.type;
    aircraft.center = root.transform();
    aircraft.solidCollider = solid;
    aircraft.engine = {kind.maxSpeed, 50, 5};
    aircraft.meshTiltCurve = engine::AnimationCurve::Linear(0, 0, 1, kBankDegrees);
    aircraft.meshTransform = model.transform();
    root.Add<SideMover>();
    EngineSound(root, kind.engineSound, kEngineVolume);

    auto& indicator = root.Add<Indicator>();
    indicator.radius = kArrowInset;
    indicator.icon = EdgeArrow(world, root, arrowTint).transform();

    auto& hostage = root.Add<Hostage>();
    hostage.smoke = Exhaust(root, bounds);
    auto& tow = root.Add<TowPulse>();
    tow.hostage = hostage;
    tow.pulse = TowRing(root, look, span);
    auto& warning = root.Add<HostageCollideIndicator>();
    warning.indicator = WarningSign(world, root, span, look);
    return hostage;
}

}  // namespace

void BuildAircraft(World& world, const FlightLook& look) {
    SceneObject& object = world.scene.CreateObject("Aircraft");
    auto& manager = object.Add<AircraftManager>();
    for (const AircraftKind& kind : kKinds) {
        Hostage& hostage = Template(world, kind, look, look.ArrowOf(kind.type));
        switch (kind.type) {
            case AircraftType::Jet:
                manager.jetTemplates.emplace_back(hostage);
                break;
            case AircraftType::Helicopter:
                manager.helicopterTemplates.emplace_back(hostage);
                break;
            default:
                manager.planeTemplates.emplace_back(hostage);
                break;
        }
    }
    world.aircraftManager = manager;
}

}  // namespace velmora::world

// The player's craft: a body like any aircraft's, flown by the Player, with its gun, its health bar for the
// air fights and a soft glowing halo that sets it apart from everything else that flies. Its model is the
// chosen character's, which the craft takes on when the character is applied.

#include "core/combat/gun.h"
#include "core/combat/health.h"
#include "core/field/side_mover.h"
#include "core/flight/aircraft.h"
#include "core/flight/player.h"
#include "core/physics_layers.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "world/altitude.h"
#include "world/flight_look.h"
#include "world/flight_parts.h"
#include "world/screen_marker.h"
#include "world/theme_only.h"
#include "world/themes.h"

namespace velmora::world {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

constexpr Vector3 kStart{0, 0, -70};  ///< low in the view, with room ahead
constexpr PlaneEngine kEngine{60, 280, 5};
constexpr float kBankDegrees = 42;
constexpr float kTriggerRadius = 8;
constexpr float kSolidRadius = 4.5f;
constexpr float kHaloSize = 34;
constexpr float kEngineVolume = 0.3f;
constexpr float kGunReach = 14;  ///< bullets leave ahead of the nose
constexpr float kBulletSpeed = 190;
constexpr float kBulletLifetime = 1.4f;
constexpr int kHitPoints = 5;
constexpr float kBarLength = 22;
constexpr float kTaggedDistance = 26;

/// On snow the light of the halo has nothing darker to show against: there a dark rim lies under it and
/// outlines it.
constexpr float kHaloRimGrowth = 1.1f;

/// The halo: a soft ring of light just under the craft's model, breathing slowly.
void Halo(World& world, SceneObject& craft, const FlightLook& look) {
    SceneObject& holder = world.scene.CreateObject("Craft halo", &craft.transform());
    auto& marker = holder.Add<ScreenMarker>();
    marker.anchor = craft.transform();
    marker.height = kCraftAltitude - 3;
    marker.pulse = 0.07f;
    marker.pulseRate = 0.8f;
    SceneObject& ring = world.scene.CreateObject("Craft halo ring", &holder.transform());
    ring.transform().localRotation(engine::Quaternion::Euler(90, 0, 0));
    ring.transform().localScale({kHaloSize, kHaloSize, 1});
    auto& renderer = ring.Add<engine::MeshRenderer>(engine::Mesh::Quad(), look.glow);
    renderer.castShadows = false;
    renderer.receiveShadows = false;

    SceneObject& rim = world.scene.CreateObject("Craft halo rim", &holder.transform());
    rim.transform().localPosition({0, -0.2f, 0});
    rim.transform().localRotation(engine::Quaternion::Euler(90, 0, 0));
    rim.transform().localScale({kHaloSize * kHaloRimGrowth, kHaloSize * kHaloRimGrowth, 1});
    auto& rimRenderer = rim.Add<engine::MeshRenderer>(engine::Mesh::Quad(), look.rim);
    rimRenderer.castShadows = false;
    rimRenderer.receiveShadows = false;
    auto& snowOnly = rim.Add<ThemeOnly>();
    snowOnly.theme = kSnowTheme;
    snowOnly.renderer = rimRenderer;
}

/// The health bar, under the craft on the screen; shown only in an air fight.
Health& HealthBar(World& world, SceneObject& craft) {
    SceneObject& holder = world.scene.CreateObject("Craft health", &craft.transform());
    auto& marker = holder.Add<ScreenMarker>();
    marker.anchor = craft.transform();
    marker.offset = {0, 0, -17};
    marker.height = kMarkerAltitude;
    std::shared_ptr<engine::Mesh> box = engine::Mesh::Box();
    auto bar = [&](SceneObject& parent, const char* name, Vector3 at, Vector3 size, Color color) {
        SceneObject& part = world.scene.CreateObject(name, &parent.transform());
        part.transform().localPosition(at);
        part.transform().localScale(size);
        auto& renderer =
            part.Add<engine::MeshRenderer>(box, std::make_shared<engine::Material>(color, false));
        renderer.castShadows = false;
        renderer.receiveShadows = false;
        return &part;
    };
    bar(holder, "Craft health back", Vector3::zero(), {kBarLength + 1.4f, 0.4f, 4.2f},
        {0.1f, 0.12f, 0.18f, 1});
    SceneObject& pivot = world.scene.CreateObject("Craft health fill", &holder.transform());
    pivot.transform().localPosition({-kBarLength / 2, 0.3f, 0});
    bar(pivot, "Craft health fill bar", {kBarLength / 2, 0, 0}, {kBarLength, 0.4f, 2.8f},
        {0.36f, 0.9f, 0.46f, 1});
    auto& health = holder.Add<Health>();
    health.maxHP = kHitPoints;
    health.bar = pivot.transform();
    holder.SetActive(false);
    return health;
}

Gun& CraftGun(World& world, SceneObject& craft) {
    SceneObject& muzzle = world.scene.CreateObject("Craft gun", &craft.transform());
    muzzle.transform().localPosition({0, 0, kGunReach});
    auto& gun = craft.Add<Gun>();
    gun.shootPoint = muzzle.transform();
    gun.bulletSpeed = kBulletSpeed;
    gun.defaultBulletDuration = kBulletLifetime;
    return gun;
}

}  // namespace

void BuildCraft(World& world, const FlightLook& look) {
    SceneObject& craft = world.scene.CreateObject("Craft");
    craft.transform().position(kStart);
    auto& body = craft.Add<engine::Rigidbody>();
    body.useGravity = false;
    body.constraints = kFlatFlight;
    auto& trigger = craft.Add<engine::SphereCollider>();
    trigger.radius(kTriggerRadius);
    trigger.isTrigger(true);
    SceneObject& solid = world.scene.CreateObject("Craft solid", &craft.transform());
    solid.layer(Layers::kCraft);
    solid.Add<engine::SphereCollider>().radius(kSolidRadius);

    auto& aircraft = craft.Add<Aircraft>();
    aircraft.type = AircraftType::Fighter;
    aircraft.center = craft.transform();
    aircraft.solidCollider = solid;
    aircraft.engine = kEngine;
    aircraft.meshTiltCurve = engine::AnimationCurve::Linear(0, 0, 1, kBankDegrees);
    craft.Add<SideMover>();
    auto& engineSound = craft.Add<engine::AudioSource>();
    engineSound.clip = &Sound("engine_craft");
    engineSound.loop = true;
    engineSound.playOnAwake = false;
    engineSound.volume = kEngineVolume;

    auto& altitude = craft.Add<Altitude>();
    altitude.aircraft = aircraft;
    altitude.height = kCraftAltitude;

    Halo(world, craft, look);
    HealthBar(world, craft);
    auto& player = craft.Add<Player>();
    player.gun = CraftGun(world, craft);
    player.tagClip = &Sound("tag");
    player.taggedAircraftDistance = kTaggedDistance;
    world.player = player;
}

}  // namespace velmora::world

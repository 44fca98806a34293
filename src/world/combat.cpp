// What fights: the boss level's homing missile and its pool, the bullets of the craft and of the enemies,
// the enemy plane of an air fight and the FightController. The shipped scene starts no fight; only scene
// bindings would (see FightController).

#include <memory>

#include "core/combat/bullet.h"
#include "core/combat/enemy.h"
#include "core/combat/fight_controller.h"
#include "core/combat/gun.h"
#include "core/combat/missile.h"
#include "core/flight/aircraft.h"
#include "core/flight/indicator.h"
#include "core/flight/player.h"
#include "core/physics_layers.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "world/flight_layers.h"
#include "world/flight_look.h"
#include "world/flight_parts.h"
#include "world/screen_marker.h"
#include "world/trail_reset.h"

namespace velmora::world {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// A missile flies a little slower than the craft until it points at it and catches up. Each step it turns
// a share of the angle left to its target: step time × torque × the boss level's missile turn multiplier,
// so the pair sets the turn: 1000 and stage 1's 0.003 turn it by about three times the angle left a second.
// That runs down a craft that flies on, while a hard turn close to it throws it wide. Tune the torque and
// the stages together (docs/tuning.md).
constexpr float kMissileSpeed = 52;
constexpr float kMissileTorque = 1000;
constexpr int kMissiles = 6;
constexpr float kMissileVolume = 0.45f;
constexpr Color kMissileRed{0.92f, 0.2f, 0.26f, 1};
constexpr float kMissileShownLength = 15;
constexpr float kArrowSize = 1.3f;

constexpr PlaneEngine kEnemyEngine{50, 120, 3};
constexpr int kCraftBullets = 16;
constexpr int kEnemyBullets = 24;
constexpr Color kCraftBulletColor{1.0f, 0.9f, 0.4f, 1};
constexpr Color kEnemyBulletColor{1.0f, 0.38f, 0.45f, 1};

std::shared_ptr<engine::Material> Tint(Color color) {
    return std::make_shared<engine::Material>(color, false);
}

/// An arrow at the edge of the view pointing at `root` while it is outside; the root's Indicator moves it.
engine::Transform& Arrow(World& world, SceneObject& root, Color color) {
    SceneObject& arrow = world.scene.CreateObject(root.name + " arrow", &root.transform());
    auto& renderer = arrow.Add<engine::MeshRenderer>(world.Model("edge_arrow"), Tint(color));
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    auto& marker = arrow.Add<ScreenMarker>();
    marker.size = kArrowSize;
    marker.anchor = root.transform();
    marker.pointAtAnchor = true;
    marker.height = kMarkerAltitude;
    marker.pulse = 0.18f;
    marker.pulseRate = 5;
    return arrow.transform();
}

/// A red ring pulsing out of a flying missile: danger, readable on any ground.
void Alarm(SceneObject& mesh, const FlightLook& look) {
    engine::ParticleSystem& ps = AddParticles(mesh, "Missile alarm", Vector3::zero());
    ps.main.simulationSpace = engine::ParticleSimulationSpace::Local;
    ps.main.loop = true;
    ps.main.playOnAwake = true;
    ps.main.duration = 0.4f;  // a ring each cycle, the first at launch
    ps.emission.bursts.push_back({0, 1});
    ps.shape.enabled = false;
    ps.main.startSpeed = 0;
    ps.main.startSize = 30;
    ps.main.startLifetime = 0.5f;
    ps.main.startColor = kMissileRed;
    ps.material = look.ring;
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.size = engine::AnimationCurve::Linear(0, 0.3f, 1, 1);
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color = FadeOut(Color::white(), Color::white(), 0.1f);
}

MissilePool& Missiles(World& world, const FlightLook& look) {
    SceneObject& root = world.scene.CreateTemplate("Missile");
    root.layer(FlightLayers::kMissile);
    root.Add<engine::Rigidbody>().useGravity = false;
    SceneObject& shape = world.scene.CreateObject("Missile shape", &root.transform());
    shape.layer(FlightLayers::kMissile);
    auto& capsule = shape.Add<engine::CapsuleCollider>();
    capsule.direction(2);
    capsule.radius(0.1f);  // times the boss level's missile size
    capsule.height(0.45f);

    // The shown missile is drawn as long as its collider; the launch sets the mesh object's own scale.
    SceneObject& mesh = world.scene.CreateObject("Missile mesh", &root.transform());
    mesh.transform().localPosition({0, kCraftAltitude, 0});
    std::shared_ptr<engine::Mesh> model = world.Model("missile");
    const float grow = kMissileShownLength / model->bounds.size().z;
    const engine::Bounds bounds{model->bounds.center * grow, model->bounds.size() * grow};
    SceneObject& shown = world.scene.CreateObject("Missile model", &mesh.transform());
    shown.transform().localScale({grow, grow, grow});
    AddModel(shown, model, look);
    Alarm(mesh, look);

    // The smoke and its ribbon hang from the body, so that they stay when the spent missile shrinks away.
    engine::ParticleSystem& smoke = AddParticles(root, "Missile smoke", {0, kCraftAltitude, bounds.min().z});
    smoke.main.loop = true;
    smoke.main.duration = 1;
    smoke.emission.rateOverTime = 40;
    smoke.shape.shapeType = engine::ParticleShape::Sphere;
    smoke.shape.radius = 0.5f;
    smoke.main.startSpeed = {0.5f, 2.5f};
    smoke.main.startSize = {2.4f, 3.6f};
    smoke.main.startLifetime = {0.7f, 1.1f};
    smoke.main.startColor = {Color(0.7f, 0.7f, 0.74f, 0.85f), Color(0.86f, 0.86f, 0.9f, 0.85f)};
    smoke.colorOverLifetime.enabled = true;
    smoke.colorOverLifetime.color = engine::Gradient({{Color(1, 0.8f, 0.5f, 1), 0}, {Color::white(), 0.12f}},
                                                     {{1, 0}, {0.6f, 0.4f}, {0, 1}});
    smoke.sizeOverLifetime.enabled = true;
    smoke.sizeOverLifetime.size = engine::AnimationCurve::Linear(0, 0.6f, 1, 2.0f);
    smoke.main.maxParticles = 60;
    Color streak = kMissileRed;
    streak.a = 0.9f;
    AddTrail(smoke.object(), Vector3::zero(), 2.6f, streak, 0.4f).object().Add<TrailReset>();

    auto& sound = root.Add<engine::AudioSource>();
    sound.playOnAwake = false;
    sound.volume = kMissileVolume;
    auto& indicator = root.Add<Indicator>();
    indicator.icon = Arrow(world, root, kMissileRed);

    auto& missile = root.Add<Missile>();
    missile.smoke = smoke;
    missile.mesh = mesh;
    missile.capsule = capsule;
    missile.engine.speed = kMissileSpeed;
    missile.engine.torque = kMissileTorque;
    missile.dangerClip = &Sound("missile");
    missile.explosionClip = &Sound("explosion");

    auto pool = std::make_unique<MissilePool>();
    pool->name = "Missiles";
    pool->templates.emplace_back(missile);
    pool->m_size = kMissiles;
    MissilePool& made = *pool;
    engine::Assets::Add("pools/missiles", std::move(pool));
    return made;
}

/// A bullet: its body and collider in the ground plane, where bodies meet, and a bright head with a short
/// streak at the height the craft is seen at.
BulletPool& Bullets(World& world, const FlightLook& look, const char* name, int layer, Color color,
                    int size) {
    SceneObject& root = world.scene.CreateTemplate(name);
    root.layer(layer);
    root.Add<engine::Rigidbody>().useGravity = false;
    root.Add<engine::SphereCollider>().radius(2);
    SceneObject& shown = world.scene.CreateObject(std::string(name) + " look", &root.transform());
    shown.transform().localPosition({0, kCraftAltitude, 0});
    auto& head = shown.Add<engine::MeshRenderer>(world.Model("bullet"), look.model);
    head.castShadows = false;
    Color tail = color;
    tail.a = 0;
    auto& trail = shown.Add<engine::TrailRenderer>();
    trail.time = 0.09f;
    trail.widthMultiplier = 1.6f;
    trail.widthCurve = engine::AnimationCurve::Linear(0, 1, 1, 0.3f);
    trail.colorGradient = engine::Gradient::Blend(color, tail);
    trail.minVertexDistance = 1;
    shown.Add<TrailReset>();
    auto& bullet = root.Add<Bullet>();
    bullet.explodeEffect = &BulletHitEffect(world, std::string(name) + " Hit", color);

    auto pool = std::make_unique<BulletPool>();
    pool->name = name;
    pool->templates.emplace_back(bullet);
    pool->m_size = size;
    pool->m_adjustCapacity = true;
    BulletPool& made = *pool;
    engine::Assets::Add(std::string("pools/") + name, std::move(pool));
    return made;
}

Enemy& EnemyTemplate(World& world, const FlightLook& look, BulletPool& bullets) {
    SceneObject& root = world.scene.CreateTemplate("Enemy");
    root.layer(FlightLayers::kEnemy);
    auto& body = root.Add<engine::Rigidbody>();
    body.useGravity = false;
    body.constraints = kFlatFlight;
    SceneObject& solid = world.scene.CreateObject("Enemy solid", &root.transform());
    solid.layer(FlightLayers::kEnemy);
    solid.Add<engine::SphereCollider>().radius(5.5f);

    SceneObject& model = world.scene.CreateObject("Enemy model", &root.transform());
    std::shared_ptr<engine::Mesh> mesh = world.Model("enemy");
    const engine::Bounds bounds = mesh->bounds;
    AddModel(model, mesh, look);
    Color trail = TypeColor(AircraftType::Fighter);
    trail.a = 0.6f;
    for (float side : {-1.0f, 1.0f})
        AddTrail(model, {side * bounds.extents.x * 0.94f, 0, bounds.center.z}, 1.1f, trail, 0.5f);

    auto& aircraft = root.Add<Aircraft>();
    aircraft.type = AircraftType::Fighter;
    aircraft.center = root.transform();
    aircraft.solidCollider = solid;
    aircraft.engine = kEnemyEngine;
    aircraft.meshTiltCurve = engine::AnimationCurve::Linear(0, 0, 1, 35);
    aircraft.meshTransform = model.transform();

    SceneObject& muzzle = world.scene.CreateObject("Enemy gun", &root.transform());
    muzzle.transform().localPosition({0, 0, bounds.max().z + 4});
    auto& gun = root.Add<Gun>();
    gun.shootPoint = muzzle.transform();
    gun.bulletPool = &bullets;
    gun.bulletSpeed = 150;
    auto& indicator = root.Add<Indicator>();
    indicator.icon = Arrow(world, root, TypeColor(AircraftType::Fighter));
    auto& enemy = root.Add<Enemy>();
    enemy.gun = gun;
    return enemy;
}

}  // namespace

void BuildCombat(World& world, const FlightLook& look) {
    world.missilePool = &Missiles(world, look);
    world.player->gun->bulletPool =
        &Bullets(world, look, "Craft Bullet", FlightLayers::kCraftBullet, kCraftBulletColor, kCraftBullets);
    BulletPool& enemyBullets =
        Bullets(world, look, "Enemy Bullet", FlightLayers::kEnemyBullet, kEnemyBulletColor, kEnemyBullets);

    SceneObject& object = world.scene.CreateObject("Fight");
    auto& fight = object.Add<FightController>();
    fight.player = *world.player;
    fight.enemyTemplates.emplace_back(EnemyTemplate(world, look, enemyBullets));
    world.fight = fight;
}

}  // namespace velmora::world

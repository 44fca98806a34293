// The effects of the flight: celebrations, explosions in the four colours of the ground themes, the tag's
// nova, the landing's beam, radar rings and the rising texts. Pooled effects are templates of a silent
// carrier system that only times the effect, with the visible systems on children placed at the height
// they read at above the field.

#include <string>
#include <tuple>

#include "core/effects/effect_manager.h"
#include "core/effects/pooled_particle_effect.h"
#include "core/effects/rising_text.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "utility/misc/effect.h"
#include "world/flight_look.h"
#include "world/flight_parts.h"

namespace velmora::world {

namespace {

using engine::Color;
using engine::ParticleSystem;
using engine::Vector3;

constexpr int kPoolCapacity = 16;
constexpr int kRisingTextCapacity = 6;
constexpr float kTextEm = 14;  ///< world units: a rising text reads clearly over the field

// Effects lie flat in the field: the cone's disc faces the camera and its particles spread over the ground.
const engine::Quaternion kFlat = engine::Quaternion::Euler(90, 0, 0);

constexpr Color kYellow{1.0f, 0.85f, 0.1f, 1};
constexpr Color kAmber{0.93f, 0.52f, 0.0f, 0.9f};
constexpr Color kWarmWhite{1.0f, 0.97f, 0.86f, 1};

Color Lighter(Color c, float t) {
    return Color::Lerp(c, Color::white(), t);
}
Color Darker(Color c, float t) {
    return Color::Lerp(c, Color::black(), t);
}

/// An empty template that a pool copies; its own system emits nothing and only lasts `duration`.
engine::SceneObject& Carrier(World& world, const std::string& name, float duration) {
    engine::SceneObject& root = world.scene.CreateTemplate(name);
    auto& timing = root.Add<ParticleSystem>();
    timing.main.duration = duration;
    timing.main.loop = false;
    timing.main.playOnAwake = false;
    timing.emission.enabled = false;
    root.Add<PooledParticleEffect>();
    return root;
}

/// A burst of `count` particles at the start of the effect.
ParticleSystem& Burst(engine::SceneObject& root, const char* name, float height, int count) {
    ParticleSystem& ps = AddParticles(root, name, {0, height, 0});
    ps.main.simulationSpace = engine::ParticleSimulationSpace::Local;
    ps.main.duration = 1;
    ps.emission.bursts.push_back({0, static_cast<float>(count)});
    ps.main.maxParticles = count * 4;
    return ps;
}

/// One particle of `material` that grows from `from` to full `size` over its life, fading: a ring or a glow.
ParticleSystem& Swell(engine::SceneObject& root, const char* name, float height,
                      const std::shared_ptr<engine::Material>& material, float size, float from, float life,
                      Color color) {
    ParticleSystem& ps = Burst(root, name, height, 1);
    ps.material = material;
    ps.shape.enabled = false;
    ps.main.startSpeed = 0;
    ps.main.startSize = size;
    ps.main.startLifetime = life;
    ps.main.startColor = color;
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.size = engine::AnimationCurve({{0, from, 0, 2.5f}, {1, 1, 0.2f, 0}});
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color = engine::Gradient({{Color::white(), 0}}, {{1, 0}, {0.8f, 0.5f}, {0, 1}});
    return ps;
}

/// Particles thrown out flat across the field from a small disc.
ParticleSystem& Radial(engine::SceneObject& root, const char* name, float height, int count,
                       engine::MinMax speed, engine::MinMax size, engine::MinMax life, Color from, Color to) {
    ParticleSystem& ps = Burst(root, name, height, count);
    ps.transform().localRotation(kFlat);
    ps.shape.shapeType = engine::ParticleShape::Cone;
    ps.shape.angle = 90;
    ps.shape.radius = 1.5f;
    ps.main.startSpeed = speed;
    ps.main.startSize = size;
    ps.main.startLifetime = life;
    ps.main.startColor = from;
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color = FadeOut(Color::white(), to, 0.35f);
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.size = engine::AnimationCurve::Linear(0, 1, 1, 0.35f);
    return ps;
}

void Pool(ParticleEffectPooled& effect, engine::SceneObject& carrier) {
    effect.pool.capacity = kPoolCapacity;
    effect.pool.template_ = *carrier.GetComponent<PooledParticleEffect>();
}

/// Fire and dark smoke, whatever the ground, with sparks and a shock ring in the colour of the ground theme
/// it shows on.
void Explosion(World& world, const FlightLook& look, ParticleEffectPooled& effect, const char* name,
               Color color) {
    engine::SceneObject& root = Carrier(world, name, 1.4f);
    const float y = kEffectAltitude;

    ParticleSystem& smoke = Burst(root, "Smoke", y - 2, 12);
    smoke.shape.shapeType = engine::ParticleShape::Sphere;
    smoke.shape.radius = 4;
    smoke.main.startSpeed = {6, 16};
    smoke.main.startSize = {11, 17};
    smoke.main.startLifetime = {0.9f, 1.5f};
    smoke.main.startColor = {Color(0.2f, 0.19f, 0.22f, 0.7f), Color(0.34f, 0.32f, 0.36f, 0.6f)};
    smoke.colorOverLifetime.enabled = true;
    smoke.colorOverLifetime.color = FadeOut(Color::white(), Color::white(), 0.35f);
    smoke.sizeOverLifetime.enabled = true;
    smoke.sizeOverLifetime.size = engine::AnimationCurve::Linear(0, 0.6f, 1, 1.8f);

    Swell(root, "Shock", y - 1, look.ring, 88, 0.1f, 0.5f, color);

    ParticleSystem& fire = Burst(root, "Fireball", y, 40);
    fire.shape.shapeType = engine::ParticleShape::Sphere;
    fire.shape.radius = 4;
    fire.main.startSpeed = {14, 46};
    fire.main.startSize = {12, 21};
    fire.main.startLifetime = {0.35f, 0.75f};
    fire.main.startColor = kWarmWhite;
    fire.colorOverLifetime.enabled = true;
    fire.colorOverLifetime.color = engine::Gradient({{kWarmWhite, 0},
                                                     {Color(1.0f, 0.82f, 0.25f, 1), 0.18f},
                                                     {Color(1.0f, 0.45f, 0.12f, 1), 0.45f},
                                                     {Darker(color, 0.45f), 1}},
                                                    {{1, 0}, {1, 0.55f}, {0, 1}});
    fire.sizeOverLifetime.enabled = true;
    fire.sizeOverLifetime.size = engine::AnimationCurve::Linear(0, 1, 1, 0.4f);

    Radial(root, "Sparks", y + 0.5f, 22, {60, 110}, {1.8f, 3}, {0.25f, 0.55f}, Lighter(color, 0.5f), color);
    Swell(root, "Flash", y + 1, look.flare, 64, 0.6f, 0.18f, Color(1, 0.95f, 0.75f, 0.95f));
    Pool(effect, root);
}

/// The tag: a yellow shock wave around the aircraft with a darker rim that reads on a bright ground, a second
/// wave behind it, and a spray of sparkles.
void Nova(World& world, const FlightLook& look, ParticleEffectPooled& effect) {
    engine::SceneObject& root = Carrier(world, "Nova Yellow", 0.7f);
    const float y = kAircraftAltitude - 3;  // under the aircraft, which stays in sight
    Swell(root, "Flash", y, look.flare, 40, 0.5f, 0.22f, Color(1, 0.95f, 0.6f, 0.9f));
    Swell(root, "Rim", y + 0.4f, look.ring, 70, 0.15f, 0.5f, kAmber);
    Swell(root, "Wave", y + 0.5f, look.ring, 64, 0.15f, 0.5f, kYellow);
    ParticleSystem& echo = Swell(root, "Echo", y + 0.5f, look.ring, 44, 0.15f, 0.45f, kYellow);
    echo.main.startDelay = 0.12f;
    Radial(root, "Sparkles", y, 26, {40, 70}, {2, 3.4f}, {0.3f, 0.55f}, kWarmWhite, kYellow);
    Pool(effect, root);
}

/// The landing: a column of light rising off the pad, seen from above as a glowing core with rings that
/// draw in towards it as they rise, and motes shrinking away up the beam.
void Beam(World& world, const FlightLook& look, ParticleEffectPooled& effect) {
    engine::SceneObject& root = Carrier(world, "Beam Up Yellow", 1.4f);
    const float y = 3;
    ParticleSystem& core = Swell(root, "Core", y, look.flare, 44, 0.5f, 1.3f, Color(1, 0.9f, 0.35f, 0.95f));
    core.colorOverLifetime.color =
        engine::Gradient({{Color::white(), 0}}, {{0, 0}, {1, 0.15f}, {0.9f, 0.65f}, {0, 1}});
    core.sizeOverLifetime.size =
        engine::AnimationCurve({{0, 0.5f, 0, 3}, {0.2f, 1.1f, 0, 0}, {1, 0.8f, 0, 0}});
    for (auto [name, colour, size] :
         {std::tuple{"Rim", kAmber, 66.0f}, std::tuple{"Rings", kYellow, 62.0f}}) {
        ParticleSystem& rings = Swell(root, name, y + 0.5f, look.ring, size, 1, 0.55f, colour);
        rings.emission.bursts = {{0, 1, 4, 0.22f}};
        // Drawing in: full size at the ground, a point up the beam.
        rings.sizeOverLifetime.size = engine::AnimationCurve({{0, 1, 0, -1.2f}, {1, 0.12f, -0.6f, 0}});
        rings.colorOverLifetime.color = engine::Gradient({{Color::white(), 0}}, {{0, 0}, {1, 0.25f}, {0, 1}});
    }

    ParticleSystem& motes = AddParticles(root, "Motes", {0, y + 1, 0});
    motes.main.simulationSpace = engine::ParticleSimulationSpace::Local;
    motes.transform().localRotation(engine::Quaternion::Euler(-90, 0, 0));
    motes.main.duration = 0.9f;
    motes.emission.rateOverTime = 55;
    motes.shape.shapeType = engine::ParticleShape::Cone;
    motes.shape.angle = 5;
    motes.shape.radius = 13;
    motes.main.startSpeed = {20, 40};
    motes.main.startSize = {2.4f, 4};
    motes.main.startLifetime = {0.6f, 1.0f};
    motes.main.startColor = {kWarmWhite, kYellow};
    motes.colorOverLifetime.enabled = true;
    motes.colorOverLifetime.color = engine::Gradient({{Color::white(), 0}}, {{0, 0}, {1, 0.2f}, {0, 1}});
    motes.sizeOverLifetime.enabled = true;
    motes.sizeOverLifetime.size = engine::AnimationCurve::Linear(0, 1, 1, 0.2f);
    Pool(effect, root);
}

void RadarRings(World& world, const FlightLook& look, ParticleEffectPooled& effect) {
    engine::SceneObject& root = Carrier(world, "Radar Rings", 1.2f);
    ParticleSystem& rings = Swell(root, "Rings", kEffectAltitude, look.ring, 90, 0.05f, 0.9f, kCraftColor);
    rings.emission.bursts = {{0, 1, 3, 0.3f}};
    Pool(effect, root);
}

/// One colour of confetti: squares spinning down across the whole width of the view.
void ConfettiColour(ParticleSystem& ps, const FlightLook& look, Color colour) {
    ps.main.loop = false;
    ps.main.playOnAwake = false;
    ps.main.simulationSpace = engine::ParticleSimulationSpace::World;
    ps.main.duration = 1.4f;
    ps.emission.rateOverTime = 45;
    ps.emission.bursts.push_back({0, 14});
    ps.shape.shapeType = engine::ParticleShape::Box;
    ps.shape.boxSize = {230, 2, 2};
    ps.main.startSpeed = {45, 120};
    ps.main.startSize = {2.2f, 4.2f};
    ps.main.startRotation = {0, 360};
    ps.main.startLifetime = {3.2f, 4.4f};
    ps.main.startColor = {colour, Lighter(colour, 0.35f)};
    ps.main.maxParticles = 400;
    ps.material = look.confetti;
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color = FadeOut(Color::white(), Color::white(), 0.8f);
}

/// Confetti falls from the top of the view in five colours; the first plays the others as its children.
void Confetti(World& world, const FlightLook& look, EffectManager& effects) {
    static const Color kColours[] = {{0.98f, 0.36f, 0.42f, 1},
                                     {1.0f, 0.8f, 0.2f, 1},
                                     {0.3f, 0.8f, 0.55f, 1},
                                     {0.32f, 0.62f, 0.98f, 1},
                                     {0.76f, 0.46f, 0.96f, 1}};
    engine::SceneObject& rain = world.scene.CreateObject("Confetti", &effects.transform());
    // Turned round, so that the emitters' forward axis points down the screen.
    rain.transform().SetPositionAndRotation({0, kMarkerAltitude + 4, 215},
                                            engine::Quaternion::Euler(0, 180, 0));
    auto& lead = rain.Add<ParticleSystem>();
    ConfettiColour(lead, look, kColours[0]);
    for (std::size_t i = 1; i < std::size(kColours); ++i)
        ConfettiColour(AddParticles(rain, "Confetti colour", Vector3::zero()), look, kColours[i]);
    effects.confetti.particleSystem = lead;
}

/// Embers rise from the bottom of the view, warm and flickering, when a level is completed.
void Embers(World& world, const FlightLook& look, EffectManager& effects) {
    engine::SceneObject& holder = world.scene.CreateObject("Rising Embers", &effects.transform());
    holder.transform().position({0, kMarkerAltitude + 2, -215});
    ParticleSystem& ps = AddParticles(holder, "Embers", Vector3::zero());
    ps.main.duration = 1.6f;
    ps.emission.rateOverTime = 90;
    ps.shape.shapeType = engine::ParticleShape::Box;
    ps.shape.boxSize = {230, 2, 2};
    ps.main.startSpeed = {40, 95};
    ps.main.startSize = {3, 7};
    ps.main.startLifetime = {2.2f, 3.6f};
    ps.material = look.flare;
    ps.main.startColor = {Color(1.0f, 0.55f, 0.18f, 1), Color(1.0f, 0.86f, 0.35f, 1)};
    ps.main.maxParticles = 600;
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color = engine::Gradient({{Color::white(), 0}, {Color(1, 0.7f, 0.5f, 1), 1}},
                                                  {{0, 0}, {1, 0.1f}, {0.8f, 0.6f}, {0, 1}});
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.size = engine::AnimationCurve::Linear(0, 1, 1, 0.3f);
    effects.risingEmbers.particleSystem = ps;
}

/// A floating text: heavy white letters with a dark rim, lying flat and read from above.
void RisingTexts(World& world, EffectManager& effects) {
    engine::SceneObject& text = world.scene.CreateTemplate("Rising Text");
    text.transform().rotation(kFlat);
    auto& mesh = text.Add<engine::TextMesh>();
    mesh.family = "Lato Black";
    mesh.fontSize = 64;
    mesh.characterSize = kTextEm * 10 / 64;
    mesh.anchor = engine::TextAnchor::MiddleCenter;
    mesh.alignment = engine::TextAlignment::Center;
    mesh.outlineWidth = 5;
    mesh.outlineColor = Color(0.12f, 0.1f, 0.22f, 1);
    text.Add<RisingText>();
    effects.risingTextPool.capacity = kRisingTextCapacity;
    effects.risingTextPool.template_ = *text.GetComponent<RisingText>();
}

}  // namespace

Gadrin::Effect& BulletHitEffect(World& world, const std::string& name, Color color) {
    engine::SceneObject& root = world.scene.CreateTemplate(name);
    ParticleSystem& timing = root.Add<ParticleSystem>();
    timing.main.duration = 0.4f;
    timing.main.loop = false;
    timing.main.playOnAwake = false;
    timing.emission.enabled = false;
    Radial(root, "Sparks", kCraftAltitude + 1, 10, {50, 90}, {1.2f, 2.2f}, {0.15f, 0.3f},
           Lighter(color, 0.5f), color);
    auto effect = std::make_unique<Gadrin::Effect>();
    effect->m_effectTemplate = timing;
    Gadrin::Effect& made = *effect;
    engine::Assets::Add("effects/" + name, std::move(effect));
    return made;
}

void BuildEffects(World& world, const FlightLook& look) {
    engine::SceneObject& object = world.scene.CreateObject("Effects");
    auto& effects = object.Add<EffectManager>();
    Explosion(world, look, effects.explosionPurple, "Explosion Purple", {0.66f, 0.36f, 0.95f, 1});
    Explosion(world, look, effects.explosionRed, "Explosion Red", {0.97f, 0.32f, 0.2f, 1});
    Explosion(world, look, effects.explosionGreen, "Explosion Green", {0.36f, 0.88f, 0.36f, 1});
    Explosion(world, look, effects.explosionBlue, "Explosion Blue", {0.28f, 0.62f, 1.0f, 1});
    RadarRings(world, look, effects.radarRings);
    Nova(world, look, effects.novaYellow);
    Beam(world, look, effects.beamUpYellow);
    Confetti(world, look, effects);
    Embers(world, look, effects);
    RisingTexts(world, effects);
    world.effects = effects;
}

}  // namespace velmora::world

/*
 * Makes the materials the flight's objects share, and gives the helpers that hang models, trails
 * and particle systems on scene objects. The textures are computed, not loaded: an alpha function
 * of the radius is sampled into a white texture, which goes to the asset store while the materials
 * refer to it by plain pointer. FlightLook::Make has to run first, since the builders take their
 * materials from its result.
 */
#include "world/flight_look.h"

#include <cmath>
#include <string>

#include "engine/base/mathf.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace velmora::world {

namespace {

constexpr int kTextureSize = 128;

/// A white texture whose alpha is `alpha(r)` at distance r (0 at the centre, 1 at the edge) from its centre.
template <class Alpha>
const engine::Texture2D* RadialTexture(const std::string& path, Alpha alpha) {
    auto texture = std::make_unique<engine::Texture2D>(kTextureSize, kTextureSize);
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            // Samples at pixel centres: x = 0 gives -0.992 and x = 127 gives 0.992. In the corners
            // r reaches about 1.4, so the alpha functions must also cope with r above 1.
            const float dx = (static_cast<float>(x) + 0.5f) / kTextureSize * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kTextureSize * 2 - 1;
            // The clamp is needed for the ring, whose band and inner glow add up to about 1.2 just
            // inside r = 0.86.
            const float a = engine::Mathf::Clamp01(alpha(std::sqrt(dx * dx + dy * dy)));
            texture->SetPixel(x, y, engine::Color(1, 1, 1, a));
        }
    }
    texture->Apply();
    // Taken before the move below, which leaves `texture` empty; from then on the asset store is
    // the owner.
    const engine::Texture2D* made = texture.get();
    engine::Assets::Add(path, std::move(texture));
    return made;
}

/// A thin bright ring with a soft inner glow: a shock wave seen from above.
float RingAlpha(float r) {
    // The band peaks at r = 0.86 and drops to about 0.37 at 0.06 to either side. At r = 1 it is
    // below 0.01, so the cut there leaves no visible edge.
    const float band = std::exp(-std::pow((r - 0.86f) / 0.06f, 2.0f));
    const float inner = r < 0.86f ? 0.22f * std::pow(r / 0.86f, 3.0f) : 0;
    return r > 1 ? 0 : band + inner;
}

/// A broad soft band: the dark rim that outlines the craft's halo where the ground is as bright as its light.
float RimAlpha(float r) {
    // Wider than the ring's band and centred further in, at 0.8, with practically nothing left at
    // the centre.
    return r > 1 ? 0 : std::exp(-std::pow((r - 0.8f) / 0.14f, 2.0f));
}

float FlareAlpha(float r) {
    // The test on r also guards the power: a negative base with the exponent 2.2 would give NaN.
    // Halfway out the alpha is about 0.22.
    return r > 1 ? 0 : std::pow(1 - r, 2.2f);
}

/// A plain square: a scrap of confetti.
float SquareAlpha(float) {
    // Ignoring the radius keeps the corners opaque, which the round shapes cut away.
    return 1;
}

std::shared_ptr<engine::Material> Particles(const engine::Texture2D* texture, bool additive) {
    auto material = std::make_shared<engine::Material>(engine::Color::white(), false);
    material->mainTexture = texture;
    material->transparent = true;
    material->additive = additive;
    return material;
}

}  // namespace

engine::Color TypeColor(AircraftType type) {
    // The hues of the models: sky-blue big planes, orange small planes, green helicopters, the red enemy.
    switch (type) {
        case AircraftType::Plane:
            return {0.29f, 0.565f, 0.886f, 1};
        case AircraftType::Jet:
            return {0.96f, 0.65f, 0.14f, 1};
        case AircraftType::Helicopter:
            return {0.247f, 0.749f, 0.416f, 1};
        case AircraftType::Fighter:
            return {0.878f, 0.188f, 0.247f, 1};
    }
    // Reached only by a value outside the enumerators above. Without a default label, compilers
    // can warn when a new type is not handled.
    return engine::Color::white();
}

FlightLook FlightLook::Make() {
    FlightLook look;
    look.model = std::make_shared<engine::Material>(engine::Color::white(), true);
    look.marker = std::make_shared<engine::Material>(engine::Color::white(), false);
    // One material for each kind, though all start out equal, so that AddGreyTones can give each
    // its own grey without touching the others.
    for (auto* model : {&look.planeModel, &look.jetModel, &look.helicopterModel, &look.craftModel})
        *model = std::make_shared<engine::Material>(engine::Color::white(), true);
    // AddGreyTones reads the arrows' colours back as their normal tones, so they must be set here.
    look.planeArrow = std::make_shared<engine::Material>(TypeColor(AircraftType::Plane), false);
    look.jetArrow = std::make_shared<engine::Material>(TypeColor(AircraftType::Jet), false);
    look.helicopterArrow = std::make_shared<engine::Material>(TypeColor(AircraftType::Helicopter), false);

    const engine::Texture2D* ring = RadialTexture("textures/flight/ring", RingAlpha);
    const engine::Texture2D* flare = RadialTexture("textures/flight/flare", FlareAlpha);
    const engine::Texture2D* square = RadialTexture("textures/flight/square", SquareAlpha);

    look.glow = std::make_shared<engine::Material>(kCraftGlow, false);
    // The halo shares its texture with the shock rings and differs in being added to the ground,
    // not blended over it.
    look.glow->mainTexture = ring;
    look.glow->transparent = true;
    look.glow->additive = true;
    look.rim = std::make_shared<engine::Material>(kCraftRim, false);
    look.rim->mainTexture = RadialTexture("textures/flight/rim", RimAlpha);
    look.rim->transparent = true;

    // Blended, not added: over a bright ground added light turns white and the colour is lost.
    look.ring = Particles(ring, false);
    look.flare = Particles(flare, false);
    look.confetti = Particles(square, false);

    auto locked = std::make_unique<engine::Material>(engine::Color(0.16f, 0.18f, 0.24f, 1), false);
    // A plain pointer, unlike the shared materials above: the asset store owns this one. It has to
    // be read before the move.
    look.locked = locked.get();
    engine::Assets::Add("materials/flight/locked", std::move(locked));
    return look;
}

// The reference points into this FlightLook, and BuildFlight's is a local, so whoever needs the
// material for longer must copy the shared_ptr. A Fighter gets the general `model` material.
const std::shared_ptr<engine::Material>& FlightLook::ModelOf(AircraftType type) const {
    switch (type) {
        case AircraftType::Plane:
            return planeModel;
        case AircraftType::Jet:
            return jetModel;
        case AircraftType::Helicopter:
            return helicopterModel;
        case AircraftType::Fighter:
            break;
    }
    return model;
}

// Any type other than Jet and Helicopter gets the plane's arrow, a Fighter included.
const std::shared_ptr<engine::Material>& FlightLook::ArrowOf(AircraftType type) const {
    return type == AircraftType::Jet          ? jetArrow
           : type == AircraftType::Helicopter ? helicopterArrow
                                              : planeArrow;
}

engine::MeshRenderer& AddModel(engine::SceneObject& object, std::shared_ptr<engine::Mesh> mesh,
                               const FlightLook& look) {
    return AddModel(object, std::move(mesh), look.model);
}

engine::MeshRenderer& AddModel(engine::SceneObject& object, std::shared_ptr<engine::Mesh> mesh,
                               std::shared_ptr<engine::Material> material) {
    auto& renderer = object.Add<engine::MeshRenderer>(std::move(mesh), std::move(material));
    renderer.receiveShadows = false;
    return renderer;
}

engine::TrailRenderer& AddTrail(engine::SceneObject& parent, engine::Vector3 local, float width,
                                engine::Color color, float seconds) {
    // The trail sits on a child object, so it can start at an offset such as a wing tip and still
    // move with the parent.
    engine::SceneObject& tip = parent.scene().CreateObject(parent.name + " trail", &parent.transform());
    tip.transform().localPosition(local);
    auto& trail = tip.Add<engine::TrailRenderer>();
    trail.time = seconds;
    trail.widthMultiplier = width;
    // Narrows to a fifth along its length: a width of 5 ends at 1.
    trail.widthCurve = engine::AnimationCurve::Linear(0, 1, 1, 0.2f);
    trail.minVertexDistance = 1.5f;
    // The tail keeps the hue and loses only alpha, so the trail fades without shifting towards
    // another colour.
    engine::Color tail = color;
    tail.a = 0;
    trail.colorGradient = engine::Gradient::Blend(color, tail);
    return trail;
}

engine::ParticleSystem& AddParticles(engine::SceneObject& parent, const char* name, engine::Vector3 local) {
    engine::SceneObject& holder = parent.scene().CreateObject(name, &parent.transform());
    holder.transform().localPosition(local);
    auto& ps = holder.Add<engine::ParticleSystem>();
    ps.main.loop = false;
    ps.main.playOnAwake = false;
    // In world space, particles already emitted stay behind when the holder moves. Burst in the
    // effects switches to local space for the pooled effects.
    ps.main.simulationSpace = engine::ParticleSimulationSpace::World;
    // Nothing is emitted until the caller adds a burst or sets a rate, and nothing plays until it
    // is started.
    ps.emission.rateOverTime = 0;
    return ps;
}

engine::Gradient FadeOut(engine::Color from, engine::Color to, float holdUntil) {
    // Colour blends over the whole life, while alpha holds at 1 until `holdUntil` and then falls
    // to 0. With 0.35, a particle is half faded at 0.675 of its life. `holdUntil` is a fraction of
    // the life, between 0 and 1.
    return engine::Gradient({{from, 0}, {to, 1}}, {{1, 0}, {1, holdUntil}, {0, 1}});
}

}  // namespace velmora::world

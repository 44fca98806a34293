#include "world/airports.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
#include "engine/base/matrix4x4.h"
#include "engine/base/memory.h"
#include "engine/base/quaternion.h"
#include "engine/graphics/animation.h"
#include "engine/physics/collider.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "world/countryside.h"
#include "world/flight_look.h"
#include "world/model_mesh.h"
#include "world/scenery_mesh.h"
#include "world/world.h"

namespace velmora::world {

namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

constexpr Color32 kAsphalt = Hex32(0x4B5361);
constexpr Color32 kTaxiway = Hex32(0x626A77);
constexpr Color32 kTaxiLine = Hex32(0xE8C547);
constexpr Color32 kConcrete = Hex32(0xC9CDD1);
constexpr Color32 kSignWhite = Hex32(0xF7F7F2);
constexpr Color32 kSignOutline = Hex32(0x2A303A);
constexpr Color32 kHighlightBright = Hex32(0xFFE15A);
constexpr Color32 kHighlightDark = Hex32(0x1E2430);
constexpr engine::Color kHighlight{1, 1, 1, 1};
constexpr float kHighlightBand = 4.2f;
constexpr float kHighlightRim = 1.2f;
constexpr float kHighlightArrowGap = 9;

// Heights of the pad's sign above the ground, over the pad's own markings.
constexpr float kSignBorderLift = 0.42f;
constexpr float kSignLift = 0.46f;
constexpr float kSilhouetteOutlineLift = 0.5f;
constexpr float kSilhouetteLift = 0.54f;
constexpr float kSilhouetteFlatness = 0.01f;
constexpr float kOutlineGrowth = 1.14f;
constexpr float kRotorAhead = 0.15f;  ///< of the body's half length
/// Under the flight plane by this: over every roof and tree, under what flies.
constexpr float kHighlightBelowFlight = 8;
constexpr float kLandPointLift = 1;  ///< over the pad's sign: a landed model, at half its size, rests on it

constexpr float kTriggerHeight = 12;  ///< around the flight plane, where the bodies fly and touch it
constexpr float kTaxiwayWidth = 9;
constexpr float kApronLine = 0.6f;
constexpr float kApronLineInset = 1.6f;
constexpr float kLaneLength = 32;  ///< the dark approach lane before a one-way pad
constexpr float kPulseSeconds = 0.9f;
constexpr float kPulseGrowth = 1.15f;
constexpr float kPulseFade = 0.7f;  ///< the least opacity of a pulse: never faint

/// What differs between the three kinds of pad.
struct PadKind {
    AircraftType type;
    std::string_view name;
    std::string_view model;       ///< the pad itself, along +z
    std::string_view silhouette;  ///< the model of the type, flattened onto the sign
    std::string_view rotor;       ///< a helicopter's, over its body in the silhouette too
    Vector2 footprint;            ///< the pad's ground, with its shoulders
    Vector2 sign;                 ///< the coloured panel under the silhouette; zero: a round deck
    float signRadius;             ///< the round deck's, for the helicopters
    Vector2 silhouetteFit;        ///< the silhouette's largest extent across and along
    float landShift;              ///< the landed aircraft rolls this far along the pad
    float landDuration;
    float highlightRadius;
};

// clang-format off
const std::array<PadKind, 3> kKinds{{
    {AircraftType::Plane, "Runway", "prop_runway", "plane_a", "", {30, 114}, {22, 32}, 0, {21, 27}, 22, 2.0f, 27},
    {AircraftType::Jet, "Strip", "prop_strip", "jet_a", "", {23, 67}, {17, 23}, 0, {16, 19}, 10, 1.6f, 21},
    {AircraftType::Helicopter, "Helipad", "prop_helipad", "heli_a", "heli_a_rotor", {42, 42}, {0, 0}, 15, {22, 22},
     0, 1.4f, 25},
}};
// clang-format on

const PadKind& KindOf(AircraftType type) {
    return *std::find_if(kKinds.begin(), kKinds.end(), [type](const PadKind& k) { return k.type == type; });
}

struct PadPlan {
    AircraftType type;
    Vector2 at;
    float yaw = 0;
    bool oneWay = false;  ///< only aircraft heading along the pad may land
};

struct BuildingPlan {
    std::string_view model;
    Vector2 at;
    float yaw = 0;
};

struct AirportPlan {
    std::string_view name;
    std::array<PadPlan, 3> pads;
    std::vector<Clearing> aprons;  ///< concrete
    std::vector<BuildingPlan> buildings;
    std::vector<std::vector<Vector2>> taxiways;
    Countryside country;
};

// The play field is 225 x 350 units: x from -112.5 to 112.5, z from -200 to 150 (the HUD covers the rest of
// the view). Pads keep clear of its edges and of each other, so that there is room to turn between them.
// clang-format off
const std::vector<AirportPlan>& Layouts() {
    static const std::vector<AirportPlan> layouts{
        {"Greenhill",
         {{{AircraftType::Plane, {-62, 5}}, {AircraftType::Jet, {62, 72}}, {AircraftType::Helicopter, {60, -98}}}},
         {{{-26, 14}, {26, 76}, 0}},
         {{"prop_hangar", {-24, 36}, -90}, {"prop_hangar", {-24, 8}, -90}, {"prop_tower", {-25, -16}},
          {"prop_tanks", {-24, -38}, 90}},
         {{{-47, 22}, {-39, 22}}, {{-13, 40}, {20, 40}, {40, 60}, {50.5f, 60}}, {{-13, -20}, {20, -60}, {39, -86}}},
         {11, 12, {46, 38}, {{-150, -150}, {-95, -128}, {-40, -150}, {5, -185}, {40, -240}}, 12, {}, 0,
          {{{-150, 128}, {-20, 128}, {40, 160}, {60, 240}}}}},
        {"Riverside",
         {{{AircraftType::Plane, {0, 104}, 90}, {AircraftType::Jet, {-72, -80}}, {AircraftType::Helicopter, {72, -12}}}},
         {{{-8, 66}, {60, 26}, 0}},
         {{"prop_hangar", {-26, 64}, 0}, {"prop_hangar", {0, 64}, 0}, {"prop_tower", {26, 62}}},
         {{{-72, -46}, {-72, 20}, {-40, 50}}, {{38, 66}, {60, 40}, {72, 9}}},
         {23, -14, {44, 40}, {{-150, 30}, {-70, 5}, {0, -25}, {35, -90}, {70, -140}, {110, -240}}, 14, {}, 0,
          {{{-150, -175}, {150, -160}}}}},
        {"Lakeside",
         {{{AircraftType::Plane, {-36, 22}, 30}, {AircraftType::Jet, {56, -108}, 90}, {AircraftType::Helicopter, {66, 96}}}},
         {{{26, 22}, {30, 56}, 30}},
         {{"prop_hangar", {30, 36}, -60}, {"prop_tower", {20, -2}}, {"prop_tanks", {44, 6}, 30}},
         {{{-14, 32}, {12, 30}}, {{36, 48}, {58, 74}}, {{34, -6}, {30, -70}, {22.5f, -108}}},
         {37, 24, {42, 36}, {}, 0, {-62, -118}, 24, {{{-150, 150}, {-40, 138}, {150, 170}}}}},
        {"Hillcrest",
         {{{AircraftType::Plane, {62, 4}, 180, true}, {AircraftType::Jet, {-42, 92}, 90, true},
           {AircraftType::Helicopter, {-62, -104}}}},
         {{{12, -16}, {30, 54}, 0}},
         {{"prop_hangar", {12, -6}, 90}, {"prop_tower", {12, -44}}, {"prop_tanks", {12, -28}, 90}},
         {{{27, -6}, {47, -6}}, {{12, -43}, {-40, -90}, {-41, -104}}, {{-9, 92}, {10, 50}, {12, 11}}},
         {53, -30, {40, 34}, {{-150, -30}, {-85, -5}, {-30, -55}, {15, -130}, {80, -170}, {150, -175}}, 11, {}, 0,
          {{{-150, -170}, {-60, -150}, {150, -200}}}}},
        {"Summit",
         {{{AircraftType::Plane, {-64, -18}, 0, true}, {AircraftType::Jet, {44, 98}, 270, true},
           {AircraftType::Helicopter, {58, -92}}}},
         {{{-14, 26}, {26, 60}, 0}},
         {{"prop_hangar", {-14, 42}, -90}, {"prop_hangar", {-14, 16}, -90}, {"prop_tower", {18, 8}},
          {"prop_tanks", {-14, -10}, 90}},
         {{{-49, 30}, {-27, 30}}, {{-1, 58}, {20, 80}, {30, 88}}, {{18, -12}, {40, -60}, {51, -71}}},
         {71, 40, {48, 40}, {{150, 30}, {90, -20}, {30, -30}, {-20, -120}, {-60, -240}}, 13, {}, 0,
          {{{-150, 160}, {150, 130}}}}},
    };
    return layouts;
}
// clang-format on

engine::Matrix4x4 Place(Vector2 at, float yaw, Vector3 scale, float lift) {
    return engine::Matrix4x4::TRS({at.x, lift, at.y}, engine::Quaternion::Euler(0, yaw, 0), scale);
}

/// The ground a pad takes, its one-way lane included.
Clearing PadClearing(const PadPlan& pad) {
    const PadKind& kind = KindOf(pad.type);
    if (!pad.oneWay) return {pad.at, kind.footprint, pad.yaw};
    const float shift = kLaneLength / 2;
    return {pad.at + Turn({0, -shift}, pad.yaw), {kind.footprint.x, kind.footprint.y + kLaneLength}, pad.yaw};
}

std::vector<Clearing> ClearingsOf(World& world, const AirportPlan& plan) {
    std::vector<Clearing> clear(plan.aprons);
    for (const PadPlan& pad : plan.pads) clear.push_back(PadClearing(pad));
    for (const BuildingPlan& building : plan.buildings) {
        const Vector3 size = world.Model(building.model)->bounds.size();
        clear.push_back({building.at, {size.x, size.z}, building.yaw});
    }
    for (const auto& taxiway : plan.taxiways) {
        for (std::size_t i = 1; i < taxiway.size(); ++i) {
            const Vector2 d = taxiway[i] - taxiway[i - 1];
            clear.push_back({(taxiway[i] + taxiway[i - 1]) * 0.5f,
                             {kTaxiwayWidth, d.magnitude() + kTaxiwayWidth},
                             YawOf(d)});
        }
    }
    return clear;
}

/// The type's model pressed flat in one colour, centred on `at` and as large as `fit` allows.
void Silhouette(World& world, SceneryMesh& mesh, const PadKind& kind, Vector2 at, float yaw) {
    engine::Mesh flat = *world.Model(kind.silhouette);
    if (!kind.rotor.empty()) {
        // Where the helicopter carries it: over the body, a little ahead of its middle.
        const engine::Bounds body = flat.bounds;
        const Vector3 hub(0, body.max().y, body.center.z + body.extents.z * kRotorAhead);
        flat.Append(*world.Model(kind.rotor),
                    engine::Matrix4x4::TRS(hub, engine::Quaternion::identity(), Vector3::one()));
    }
    const Vector3 size = flat.bounds.size(), centre = flat.bounds.center;
    const float scale = std::min(kind.silhouetteFit.x / size.x, kind.silhouetteFit.y / size.z);
    const engine::Matrix4x4 centred = engine::Matrix4x4::TRS({-centre.x, -centre.y, -centre.z},
                                                             engine::Quaternion::identity(), Vector3::one());
    flat.uv.assign(flat.vertices.size(), PlainUv());
    for (auto [colour, growth, lift] : {std::tuple{kSignOutline, kOutlineGrowth, kSilhouetteOutlineLift},
                                        std::tuple{kSignWhite, 1.0f, kSilhouetteLift}}) {
        flat.colors.assign(flat.vertices.size(), colour);
        const float s = scale * growth;
        mesh.Add(flat, Place(at, yaw, {s, kSilhouetteFlatness, s}, lift) * centred);
    }
}

/// The pad on the ground: the pad model, its coloured sign with the silhouette, and a one-way lane.
void PadGround(World& world, SceneryMesh& mesh, const PadPlan& pad) {
    const PadKind& kind = KindOf(pad.type);
    // The sign is the type's colour, and the type's tone where the theme takes colour away.
    const Swatch sign = PadSwatch(pad.type);
    mesh.Prop(kind.model, pad.at, pad.yaw);
    if (kind.signRadius > 0) {
        mesh.Disc(pad.at, kind.signRadius + 3, 0, kSignBorderLift - 0.04f, kAsphalt);
        mesh.Disc(pad.at, kind.signRadius + 1.6f, 0, kSignBorderLift, kSignWhite);
        mesh.Disc(pad.at, kind.signRadius, 0, kSignLift, sign);
    } else {
        mesh.Slab(kSignWhite, pad.at, kind.sign + Vector2(2, 2), pad.yaw, kSignBorderLift);
        mesh.Patch(sign, pad.at, kind.sign, pad.yaw, kSignLift);
    }
    Silhouette(world, mesh, kind, pad.at, pad.yaw);
    if (!pad.oneWay) return;
    const float start = kind.footprint.y / 2;
    mesh.Slab(kAsphalt, pad.at + Turn({0, -start - kLaneLength / 2}, pad.yaw),
              {kind.footprint.x * 0.75f, kLaneLength}, pad.yaw, Lift::kApron);
    const float chevronScale = kind.footprint.x / 26;
    for (float back : {6.0f, 15.0f, 24.0f})
        mesh.Prop("prop_chevron", pad.at + Turn({0, -start - back}, pad.yaw), pad.yaw, chevronScale);
    mesh.Prop("prop_chevron", pad.at + Turn({0, -kind.sign.y / 2 - 6}, pad.yaw), pad.yaw,
              chevronScale * 0.8f);
}

/// A thick ring with four arrows pointing in, bright on a dark rim, so that it stands out on grass and
/// snow alike.
std::shared_ptr<engine::Mesh> HighlightMesh(World& world, float radius) {
    SceneryMesh mesh(world);
    mesh.Disc({0, 0}, radius + kHighlightRim, radius - kHighlightBand - kHighlightRim, 0.02f, kHighlightDark);
    mesh.Disc({0, 0}, radius, radius - kHighlightBand, 0.05f, kHighlightBright);
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Vector2 at = Turn({0, radius + kHighlightArrowGap}, yaw);
        mesh.Prop("prop_arrow", at, yaw + 180, 1);
    }
    return mesh.Take();
}

std::shared_ptr<engine::AnimationClip> PulseClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->wrapMode = engine::WrapMode::PingPong;
    const auto grow = engine::AnimationCurve::EaseInOut(0, 1, kPulseSeconds / 2, kPulseGrowth);
    clip->SetCurve("", engine::AnimatedProperty::ScaleX, grow);
    clip->SetCurve("", engine::AnimatedProperty::ScaleZ, grow);
    clip->SetCurve("", engine::AnimatedProperty::ColorA,
                   engine::AnimationCurve::EaseInOut(0, kHighlight.a, kPulseSeconds / 2, kPulseFade));
    return clip;
}

/// The pads' landing sound, loaded once. The field is built before the flight loads the game's sounds, so
/// it keeps its own copy in the store under a name of its own.
engine::AudioClip* LandSound(World& world) {
    constexpr std::string_view kStorePath = "field/landing";
    if (auto* clip = engine::Assets::Load<engine::AudioClip>(kStorePath)) return clip;
    const std::string path = world.assets + "sounds/landing.wav";
    std::unique_ptr<engine::AudioClip> loaded = engine::AudioClip::LoadWav(path);
    if (!loaded) throw DataError(path + ": not a 16-bit PCM WAV file that can be read");
    if (auto* audio = engine::AudioModule::current()) audio->HandOver(*loaded);
    engine::AudioClip* clip = loaded.get();
    engine::Assets::Add(std::string(kStorePath), std::move(loaded));
    return clip;
}

/// The pad's object in the flight plane: trigger, sound, landing spot, highlight and land point.
LandingSpot& Pad(World& world, engine::SceneObject& airport, const PadPlan& pad,
                 const std::shared_ptr<engine::Mesh>& highlightMesh) {
    const PadKind& kind = KindOf(pad.type);
    engine::SceneObject& object = world.scene.CreateObject(std::string(kind.name), &airport.transform());
    object.transform().localPosition({pad.at.x, 0, pad.at.y});
    object.transform().localEulerAngles({0, pad.yaw, 0});
    auto& trigger = object.Add<engine::BoxCollider>();
    trigger.size({kind.footprint.x, kTriggerHeight, kind.footprint.y});
    trigger.isTrigger(true);
    auto& source = object.Add<engine::AudioSource>();
    source.playOnAwake = false;

    auto& spot = object.Add<LandingSpot>();
    spot.type = pad.type;
    spot.restrictLandAngle = pad.oneWay;
    spot.landDuration = kind.landDuration;
    spot.landingCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    spot.landSound = LandSound(world);

    engine::SceneObject& highlight = world.scene.CreateObject("Highlight", &object.transform());
    highlight.transform().localPosition({0, -kHighlightBelowFlight, 0});
    auto material = std::make_shared<engine::Material>(kHighlight, false);
    material->transparent = true;
    auto& glow = highlight.Add<engine::MeshRenderer>(highlightMesh, material);
    glow.castShadows = false;
    glow.receiveShadows = false;
    glow.material();  // the pulse tints its own material: made now, not at the first tag in play
    auto& pulse = highlight.Add<engine::Animation>();
    pulse.clip = PulseClip();
    spot.highlight = highlight;

    engine::SceneObject& land = world.scene.CreateObject("Land Point", &object.transform());
    land.transform().localPosition({0, kGroundLevel + kLandPointLift, kind.landShift});
    spot.landPoint = land.transform();
    return spot;
}

/// A concrete apron with a painted yellow edge.
void Apron(SceneryMesh& mesh, const Clearing& apron) {
    mesh.Slab(kConcrete, apron.at, apron.size, apron.yaw, Lift::kApron);
    const Vector2 inner = apron.size - Vector2(2 * kApronLineInset, 2 * kApronLineInset);
    for (float side : {-1.0f, 1.0f}) {
        mesh.Slab(kTaxiLine, apron.at + Turn({side * inner.x / 2, 0}, apron.yaw), {kApronLine, inner.y},
                  apron.yaw, Lift::kRoadLine);
        mesh.Slab(kTaxiLine, apron.at + Turn({0, side * inner.y / 2}, apron.yaw), {inner.x, kApronLine},
                  apron.yaw, Lift::kRoadLine);
    }
}

std::shared_ptr<engine::Mesh> AirportGround(World& world, const AirportPlan& plan) {
    SceneryMesh mesh(world);
    BuildCountryside(mesh, plan.country, ClearingsOf(world, plan));
    for (const Clearing& apron : plan.aprons) Apron(mesh, apron);
    for (const auto& taxiway : plan.taxiways) {
        mesh.Ribbon(taxiway, kTaxiwayWidth, Lift::kRoad, kTaxiway);
        mesh.Ribbon(taxiway, 0.6f, Lift::kRoadLine, kTaxiLine);
        Bridges(mesh, plan.country, taxiway, kTaxiwayWidth);
    }
    for (const BuildingPlan& building : plan.buildings) mesh.Prop(building.model, building.at, building.yaw);
    for (const PadPlan& pad : plan.pads) PadGround(world, mesh, pad);
    return mesh.Take();
}

}  // namespace

void GroundPainter::OnEnable() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (paint && renderer && !renderer->mesh) renderer->mesh = paint();
}

void GroundPainter::OnDisable() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->mesh) return;
    renderer->mesh.reset();
    // The ground's arrays are many blocks of the heap; handing their room back keeps the next airport's
    // painting from piling up on top of this one's.
    engine::ReturnFreedMemory();
}

Airports BuildAirports(World& world, engine::SceneObject& root) {
    Airports airports;
    std::array<std::shared_ptr<engine::Mesh>, 3> highlights;
    for (std::size_t k = 0; k < kKinds.size(); ++k)
        highlights[k] = HighlightMesh(world, kKinds[k].highlightRadius);

    const auto& layouts = Layouts();
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const AirportPlan& plan = layouts[i];
        engine::SceneObject& airport = world.scene.CreateObject(
            "Airport " + std::to_string(i + 1) + " " + std::string(plan.name), &root.transform());
        engine::SceneObject& ground = world.scene.CreateObject("Scenery", &airport.transform());
        ground.transform().localPosition({0, kGroundLevel, 0});
        auto& renderer = ground.Add<engine::MeshRenderer>();
        renderer.still = true;
        ground.Add<GroundPainter>().paint = [&scene = world.scene, assets = world.assets, &plan] {
            World painting{scene, assets};
            return AirportGround(painting, plan);
        };
        airports.scenery.emplace_back(renderer);
        for (const PadPlan& pad : plan.pads) {
            const auto kind = static_cast<std::size_t>(&KindOf(pad.type) - kKinds.data());
            airports.pads.emplace_back(Pad(world, airport, pad, highlights[kind]));
        }
        airports.layouts.emplace_back(airport);
    }
    return airports;
}

}  // namespace velmora::world

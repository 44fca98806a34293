/*
 * Builds a toy airfield out of scaled and coloured basic meshes, seen by an orthographic camera
 * that looks straight down. BuildDemoScene makes one Kit of meshes and lends it to the helpers
 * that assemble aircraft, buildings and trees through Part. Nothing moves while building:
 * afterwards the components Circler, Spinner and Riser change their own transforms in Update,
 * scaled by Time::deltaTime so that speed does not depend on the frame rate. Seen on the screen,
 * +X is right and +Z is up.
 */
#include "desktop/platform/demo_scene.h"

#include <cmath>

#include "engine/base/mathf.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/text_mesh.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace desktop {

namespace {

using namespace engine;

/// Flies its object round a circle, banked into the turn.
struct Circler : Component {
    // Flight height is added on top of this point's own y.
    Vector3 centre;
    float radius = 40;
    float speed = 0.6f;  ///< radians a second; negative turns the other way
    float height = 30;
    // In radians, and also the starting phase: 0 begins on the +X side of the centre.
    float angle = 0;

    void Update() override {
        // At 0.6 radians a second and 60 frames a second this adds 0.01 a frame, so a full circle
        // takes about 10.5 seconds.
        angle += speed * Time::deltaTime();
        Vector3 at = centre + Vector3(std::cos(angle) * radius, height, std::sin(angle) * radius);
        // This is the direction in which the position moves as the angle grows; the sign of the
        // speed flips it so that the nose leads on circles flown the other way. At angle 0 with a
        // positive speed the object is at +X and faces +Z.
        Vector3 heading = Vector3(-std::sin(angle), 0, std::cos(angle)) * Mathf::Sign(speed);
        float bank = speed > 0 ? 25.0f : -25.0f;
        // The roll stands on the right of the product, so it is applied before the heading and
        // tilts the aircraft about its own nose.
        transform().SetPositionAndRotation(at,
                                           Quaternion::LookRotation(heading) * Quaternion::Euler(0, 0, bank));
    }
};

/// Turns its object about its own up axis.
struct Spinner : Component {
    // Two turns a second, or 12 degrees a frame at 60 frames a second.
    float degreesPerSecond = 720;
    void Update() override { transform().Rotate(Vector3(0, degreesPerSecond * Time::deltaTime(), 0)); }
};

/// Rises along its own up axis for a second, fading in the second half, then starts again where it began.
struct Riser : Component {
    // Every position is worked out from this point and the age, not from the last position, so a
    // restart lands exactly where the rise began.
    Vector3 start;
    float speed = 20;
    float age = 0;

    void Update() override {
        age += Time::deltaTime();
        // The part of the frame beyond one second is dropped, not carried into the next rise.
        if (age > 1) age = 0;
        transform().position(start + transform().up() * (speed * age));
        // Riser belongs on an object that also carries a TextMesh, which RisingText adds before
        // it.
        TextMesh* text = GetComponent<TextMesh>();
        text->color.a = age < 0.5f ? 1 : 1 - (age - 0.5f);
    }
};

/// A bold white text with a dark rim, read from above, rising over `at`.
void RisingText(Scene& scene, const char* content, Vector3 at) {
    SceneObject& object = scene.CreateObject("Rising Text");
    // Lying flat, the text has its own up axis along world +Z, so Riser moves it up the picture
    // and not towards the camera.
    object.transform().SetPositionAndRotation(at, Quaternion::Euler(90, 0, 0));
    TextMesh& text = object.Add<TextMesh>();
    text.text = content;
    text.fontStyle = FontStyle::Bold;
    text.fontSize = 40;
    text.characterSize = 1.8f;
    text.anchor = TextAnchor::MiddleCenter;
    text.alignment = TextAlignment::Center;
    text.outlineWidth = 2.5f;
    text.outlineColor = Color(0.1f, 0.12f, 0.18f, 0.9f);
    // Riser sets the position from start on each update and so overrides the one given above; both
    // have to be the same point.
    object.Add<Riser>().start = at;
}

// One set of meshes for the whole scene. Parts differ by scale and material, so a tree and an
// aircraft can draw the same sphere.
struct Kit {
    std::shared_ptr<Mesh> box = Mesh::Box(), sphere = Mesh::Sphere(), cylinder = Mesh::Cylinder(),
                          cone = Mesh::Cone(), capsule = Mesh::Capsule(), wedge = Mesh::Wedge(),
                          plane = Mesh::Plane();
};

// Position, angles and scale are relative to the parent; with a null parent they are world values.
// Each part gets a material of its own, so its colour is independent of the others. The renderer
// is returned so that callers can turn its shadow off.
MeshRenderer& Part(Scene& scene, Transform* parent, const std::shared_ptr<Mesh>& mesh, Color color,
                   Vector3 position, Vector3 scale, Vector3 euler = Vector3::zero()) {
    SceneObject& object = scene.CreateObject(mesh->name, parent);
    object.transform().localPosition(position);
    object.transform().localEulerAngles(euler);
    object.transform().localScale(scale);
    return object.Add<MeshRenderer>(mesh, std::make_shared<Material>(color));
}

// Width shrinks from 1.6 to nothing and the white fades out along the same 1.2 seconds, so the
// trail has no hard end.
void Trail(Scene& scene, Transform& parent, Vector3 position) {
    SceneObject& object = scene.CreateObject("Trail", &parent);
    object.transform().localPosition(position);
    TrailRenderer& trail = object.Add<TrailRenderer>();
    trail.time = 1.2f;
    trail.widthCurve = AnimationCurve::Linear(0, 1, 1, 0);
    trail.widthMultiplier = 1.6f;
    trail.colorGradient = Gradient::Blend(Color(1, 1, 1, 0.75f), Color(1, 1, 1, 0));
}

// All parts hang on one root that Circler moves, so the aircraft is placed by centre, radius and
// height, and a position set on the root would be overwritten. It is modelled with its nose
// towards +Z, the axis LookRotation points along the heading. The angle sets where on the circle
// it starts.
void Aeroplane(Scene& scene, const Kit& kit, Color body, Color wings, Vector3 centre, float radius,
               float speed, float height, float angle) {
    SceneObject& root = scene.CreateObject("Aeroplane");
    Circler& flight = root.Add<Circler>();
    flight.centre = centre;
    flight.radius = radius;
    flight.speed = speed;
    flight.height = height;
    flight.angle = angle;
    Transform* t = &root.transform();
    // The quarter turn about X lays the capsule's long Y axis along the flight direction.
    Part(scene, t, kit.capsule, body, {0, 0, 0}, {3.2f, 5.5f, 3.2f}, {90, 0, 0});
    Part(scene, t, kit.box, wings, {0, 0, 1.5f}, {22, 0.7f, 4.5f});
    Part(scene, t, kit.box, wings, {0, 0.4f, -8}, {8, 0.5f, 2.4f});
    Part(scene, t, kit.wedge, body, {0, 2, -8}, {0.6f, 3.5f, 3}, {0, 180, 0});
    Part(scene, t, kit.cone, Color(0.25f, 0.25f, 0.3f), {0, 0, 6.2f}, {1.6f, 1.6f, 1.6f}, {90, 0, 0});
    Part(scene, t, kit.box, Color(0.2f, 0.55f, 0.85f), {0, 1.4f, 2.5f}, {1.8f, 1, 2.5f});
    // The trails leave just inside the wing tips: 10.8 against half of the wing's width of 22.
    Trail(scene, *t, {-10.8f, 0, 1});
    Trail(scene, *t, {10.8f, 0, 1});
}

void Helicopter(Scene& scene, const Kit& kit, Vector3 centre) {
    SceneObject& root = scene.CreateObject("Helicopter");
    Circler& flight = root.Add<Circler>();
    flight.centre = centre;
    flight.radius = 18;
    // Negative, so it circles against the first aeroplane, taking about 14 seconds a round.
    flight.speed = -0.45f;
    flight.height = 22;
    Transform* t = &root.transform();
    Color body(0.98f, 0.78f, 0.18f);
    Part(scene, t, kit.sphere, body, {0, 0, 0}, {7, 6, 9});
    Part(scene, t, kit.capsule, body, {0, 0.8f, -8}, {1.6f, 4.5f, 1.6f}, {90, 0, 0});
    Part(scene, t, kit.box, Color(0.2f, 0.55f, 0.85f), {0, 1, 3}, {5, 2.4f, 2});
    // The blades need an object of their own, since Spinner turns everything below the object it
    // sits on; on the root it would also compete with Circler for the rotation.
    SceneObject& rotor = scene.CreateObject("Rotor", t);
    rotor.transform().localPosition({0, 3.8f, 0});
    rotor.Add<Spinner>();
    Part(scene, &rotor.transform(), kit.box, Color(0.2f, 0.2f, 0.24f), {0, 0, 0}, {20, 0.3f, 1.4f});
    Part(scene, &rotor.transform(), kit.box, Color(0.2f, 0.2f, 0.24f), {0, 0, 0}, {1.4f, 0.3f, 20});
}

// `at` is the middle of the floor. The walls are 8 high and centred at 4, so they stand on the
// ground; the roof is 4 high and centred at 10, so it starts at 8 where they end. Its two halves,
// each 7 deep and centred 3.5 off the middle, meet at the ridge, the second turned round to mirror
// the slope.
void Hangar(Scene& scene, const Kit& kit, Vector3 at, Color walls, Color roof) {
    SceneObject& root = scene.CreateObject("Hangar");
    root.transform().position(at);
    Transform* t = &root.transform();
    Part(scene, t, kit.box, walls, {0, 4, 0}, {22, 8, 14});
    Part(scene, t, kit.wedge, roof, {0, 10, 3.5f}, {23, 4, 7});
    Part(scene, t, kit.wedge, roof, {0, 10, -3.5f}, {23, 4, 7}, {0, 180, 0});
}

// Size multiplies the offsets as well as the scales, so the crown stays seated on the trunk at any
// size.
void Tree(Scene& scene, const Kit& kit, Vector3 at, float size) {
    SceneObject& root = scene.CreateObject("Tree");
    root.transform().position(at);
    Transform* t = &root.transform();
    Part(scene, t, kit.cylinder, Color(0.55f, 0.38f, 0.25f), {0, 1.5f * size, 0},
         Vector3(0.9f, 1.5f, 0.9f) * size);
    Part(scene, t, kit.sphere, Color(0.27f, 0.62f, 0.32f), {0, 4.2f * size, 0},
         Vector3(4.4f, 4, 4.4f) * size);
}

void Chimney(Scene& scene, const Kit& kit, Vector3 at) {
    Part(scene, nullptr, kit.cylinder, Color(0.75f, 0.4f, 0.35f), at + Vector3(0, 7, 0), {3, 7, 3});
    SceneObject& smoke = scene.CreateObject("Smoke");
    // Just above the stack, whose centre at 7 and Y scale of 7 put its top at 14.
    smoke.transform().position(at + Vector3(0, 14.5f, 0));
    smoke.transform().eulerAngles({-60, 90, 0});  // up, leaning with the wind
    ParticleSystem& system = smoke.Add<ParticleSystem>();
    system.main.startLifetime = {2.5f, 3.5f};
    system.main.startSpeed = {6, 9};
    system.main.startSize = {3, 5};
    system.main.startColor = ColorRange(Color(0.95f, 0.95f, 0.95f, 0.9f), Color(0.8f, 0.82f, 0.86f, 0.9f));
    system.main.simulationSpace = ParticleSimulationSpace::World;
    system.shape.angle = 12;
    system.shape.radius = 0.8f;
    // With lifetimes of 2.5 to 3.5 seconds, about 42 puffs are in the air at a time.
    system.emission.rateOverTime = 14;
    system.colorOverLifetime.enabled = true;
    system.colorOverLifetime.color = Gradient::Blend(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
    system.sizeOverLifetime.enabled = true;
    system.sizeOverLifetime.size = AnimationCurve::Linear(0, 0.6f, 1, 2.2f);
}

/// A round pad with a ring of sparks bursting from it every second, as a landing does.
void Pad(Scene& scene, const Kit& kit, Vector3 at) {
    // Three discs, each smaller than the one below and 0.05 higher, so that from above they read
    // as rings and their tops do not flicker against each other.
    Part(scene, nullptr, kit.cylinder, Color(0.96f, 0.96f, 0.94f), at + Vector3(0, 0.3f, 0), {20, 0.3f, 20})
        .castShadows = false;
    Part(scene, nullptr, kit.cylinder, Color(0.98f, 0.75f, 0.15f), at + Vector3(0, 0.35f, 0), {14, 0.3f, 14})
        .castShadows = false;
    Part(scene, nullptr, kit.cylinder, Color(0.96f, 0.96f, 0.94f), at + Vector3(0, 0.4f, 0), {10, 0.3f, 10})
        .castShadows = false;
    SceneObject& nova = scene.CreateObject("Nova");
    nova.transform().position(at + Vector3(0, 1, 0));
    ParticleSystem& system = nova.Add<ParticleSystem>();
    system.main.duration = 1.2f;
    system.main.startLifetime = {0.7f, 0.9f};
    system.main.startSpeed = {22, 30};
    system.main.startSize = {2.5f, 3.5f};
    system.main.startColor = Color(1, 0.72f, 0.1f);
    system.shape.shapeType = ParticleShape::Sphere;
    system.shape.radius = 0.5f;
    // With no steady rate, the sparks come from the burst of 40 alone. They live at most 0.9
    // seconds, so a ring is gone before the 1.2 second cycle is over.
    system.emission.rateOverTime = 0;
    system.emission.bursts.push_back({0, 40});
    system.colorOverLifetime.enabled = true;
    system.colorOverLifetime.color = Gradient::Blend(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
    system.sizeOverLifetime.enabled = true;
    system.sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0.2f);
}

}  // namespace

void BuildDemoScene(Scene& scene) {
    // Platform::Run reads this value after each frame to decide how long to sleep.
    Time::targetFrameRate(60);
    Kit kit;
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().position({0, 200, 0});
    cameraObject.transform().eulerAngles({90, 0, 0});
    Camera& camera = cameraObject.Add<Camera>();
    camera.orthographic = true;
    // Half the height of the view: 200 units of ground from top to bottom and, at 576 by 1024,
    // 112.5 across. Things meant to be seen should keep x within about 56 of the middle.
    camera.orthographicSize = 100;
    camera.nearClipPlane = 1;
    camera.farClipPlane = 400;
    camera.backgroundColor = Color(0.56f, 0.78f, 0.47f);

    SceneObject& sun = scene.CreateObject("Sun");
    sun.transform().eulerAngles({58, -35, 0});
    Light& light = sun.Add<Light>();
    light.color = Color(1, 0.97f, 0.9f);
    light.intensity = 0.6f;
    RenderSettings::ambientLight(Color(0.6f, 0.63f, 0.7f));

    // The same colour as the camera's background, so the edge of the field would not show.
    Color grass(0.56f, 0.78f, 0.47f);
    Part(scene, nullptr, kit.plane, grass, {0, 0, 0}, {30, 1, 30}).castShadows = false;
    Part(scene, nullptr, kit.box, Color(0.74f, 0.83f, 0.5f), {-30, 0.05f, 55}, {45, 0.1f, 40}).castShadows =
        false;
    Part(scene, nullptr, kit.box, Color(0.86f, 0.8f, 0.52f), {28, 0.05f, -60}, {40, 0.1f, 50}).castShadows =
        false;
    Part(scene, nullptr, kit.box, Color(0.42f, 0.7f, 0.9f), {35, 0.05f, 45}, {30, 0.1f, 26}).castShadows =
        false;
    // The strip lies 0.03 higher than the patches because it overlaps the first one, between x
    // -12.5 and -7.5, and has to win there.
    Part(scene, nullptr, kit.box, Color(0.7f, 0.7f, 0.72f), {-8, 0.08f, 0}, {9, 0.1f, 300}).castShadows =
        false;

    Hangar(scene, kit, {-35, 0, -20}, Color(0.93f, 0.93f, 0.9f), Color(0.85f, 0.35f, 0.3f));
    Hangar(scene, kit, {-35, 0, -48}, Color(0.93f, 0.93f, 0.9f), Color(0.3f, 0.5f, 0.8f));
    Chimney(scene, kit, {-20, 0, -75});
    Pad(scene, kit, {30, 0, -30});
    const Vector3 trees[] = {{20, 0, 10},  {30, 0, 18}, {42, 0, 6},  {15, 0, 80},  {-45, 0, 85},
                             {-40, 0, 20}, {52, 0, -5}, {5, 0, -85}, {-48, 0, -80}};
    // Sizes repeat as 0.9, 1.05 and 1.2, so neighbours in the list differ.
    for (std::size_t i = 0; i < std::size(trees); ++i)
        Tree(scene, kit, trees[i], 0.9f + 0.15f * static_cast<float>(i % 3));

    // The circles cross each other on the map, so each aircraft has its own height: 34, 26 and,
    // for the helicopter, 22.
    Aeroplane(scene, kit, Color(0.93f, 0.28f, 0.27f), Color(0.97f, 0.97f, 0.95f), {5, 0, 20}, 38, 0.55f, 34,
              0);
    Aeroplane(scene, kit, Color(0.25f, 0.5f, 0.9f), Color(0.98f, 0.8f, 0.2f), {0, 0, -30}, 30, -0.7f, 26, 2);
    Helicopter(scene, kit, {-25, 0, 40});
    // Starts a little below the middle of the pad and slides up across it.
    RisingText(scene, "PERFECT +1", {30, 20, -36});
    RisingText(scene, "パーフェクト +1", {-12, 20, 60});
}

}  // namespace desktop

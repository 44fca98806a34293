#pragma once
// A small play field for the flight tests: a camera looking straight down at the ground, the craft with
// its body, an aircraft manager with one big-plane template, and one landing pad ahead of the craft.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/field/camera_controller.h"
#include "core/field/landing_spot.h"
#include "core/field/side_mover.h"
#include "core/flight/aircraft.h"
#include "core/flight/aircraft_manager.h"
#include "core/flight/hostage.h"
#include "core/flight/player.h"
#include "core/physics_layers.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "meta/characters/character.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/ui_manager.h"
#include "support/fake_services.h"
#include "support/harness.h"

namespace velmora::testing {

/// One frame of this length is exactly one physics step.
inline constexpr double kStep = 0.02;

/// A flying body: a trigger on the root (tags, pads, mid-air collisions) and a solid child collider.
inline Aircraft& AddBody(engine::SceneObject& object, AircraftType type, float radius) {
    auto& body = object.Add<engine::Rigidbody>();
    body.useGravity = false;
    auto& trigger = object.Add<engine::SphereCollider>();
    trigger.radius(radius);
    trigger.isTrigger(true);
    engine::SceneObject& solid = object.scene().CreateObject(object.name + " solid", &object.transform());
    solid.Add<engine::SphereCollider>().radius(radius * 0.5f);
    auto& aircraft = object.Add<Aircraft>();
    aircraft.type = type;
    aircraft.solidCollider = solid;
    aircraft.center = object.transform();
    object.Add<SideMover>();
    return aircraft;
}

struct FlightScene {
    engine::Ref<CameraController> camera;
    engine::Ref<Player> player;
    engine::Ref<AircraftManager> manager;
    engine::Ref<LandingSpot> pad;
    bool withLives = false;  ///< a lives display, through which the craft's own crashes cost lives
    engine::Ref<LifeBar> lives;

    void Build(engine::Scene& scene) {
        if (withLives) {
            engine::SceneObject& ui = scene.CreateObject("UI");
            lives = ui.Add<LifeBar>();
            ui.Add<UIManager>().lifeBar = lives;
        }

        // Tagged aircraft fly beside the craft without pushing it, as the scene's layer matrix has it.
        engine::Physics::IgnoreLayerCollision(Layers::kCraft, Layers::kTaggedAircraft);
        engine::Physics::IgnoreLayerCollision(Layers::kTaggedAircraft, Layers::kTaggedAircraft);

        engine::SceneObject& eye = scene.CreateObject("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().position({0, 100, 0});
        eye.transform().eulerAngles({90, 0, 0});
        auto& lens = eye.Add<engine::Camera>();
        lens.orthographic = true;
        lens.orthographicSize = 200;
        camera = eye.Add<CameraController>();

        engine::SceneObject& plane = scene.CreateTemplate("Plane");
        AddBody(plane, AircraftType::Plane, 6);
        plane.Add<Hostage>();

        engine::SceneObject& hangar = scene.CreateObject("Aircraft");
        auto& aircraftManager = hangar.Add<AircraftManager>();
        aircraftManager.planeTemplates.emplace_back(*plane.GetComponent<Hostage>());
        manager = aircraftManager;

        engine::SceneObject& craft = scene.CreateObject("Craft");
        craft.transform().position({0, 0, -100});
        Aircraft& body = AddBody(craft, AircraftType::Fighter, 5);
        body.engine = {60, 280, 5};
        body.solidCollider->layer(Layers::kCraft);
        player = craft.Add<Player>();

        engine::SceneObject& spot = scene.CreateObject("Pad");
        spot.transform().position({0, 0, 60});
        spot.Add<engine::BoxCollider>().size({40, 2, 20});
        spot.GetComponent<engine::BoxCollider>()->isTrigger(true);
        auto& landing = spot.Add<LandingSpot>();
        landing.type = AircraftType::Plane;
        landing.landingCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        landing.landDuration = 1;
        landing.highlight = scene.CreateObject("Pad highlight", &spot.transform());
        engine::SceneObject& point = scene.CreateObject("Pad land point", &spot.transform());
        point.transform().localPosition({0, 0, 5});
        landing.landPoint = point.transform();
        pad = landing;
    }
};

/// Boots the field with the physics module; `character` is what the craft flies as.
class FlightTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<Harness>(
            [this](engine::Scene& scene) { field.Build(scene); },
            std::vector<std::function<std::unique_ptr<engine::Module>()>>{
                [] { return std::make_unique<engine::InputModule>(); },
                [] { return std::make_unique<engine::PhysicsModule>(); }, services.Module()});
        harness->Step(1, kStep);
        field.player->appliedCharacter = &character;
    }
    void TearDown() override { harness.reset(); }

    void Steps(int count) { harness->Step(count, kStep); }

    FakeServices services;
    FlightScene field;
    Character character;
    std::unique_ptr<Harness> harness;
};

}  // namespace velmora::testing

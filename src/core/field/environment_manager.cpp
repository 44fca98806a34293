/*
 * Keeps one scene-surviving object that dresses the play field. Waking claims the shared instance,
 * switches the airports off and gathers the pads; starting then restores the theme index from the
 * loaded save. Both the restored theme and the next one go through ApplyTheme, which also puts the
 * index back in the save. Level setup swaps the active airport and darkens the gathered pads.
 */
#include "core/field/environment_manager.h"

#include <memory>

#include "core/field/landing_spot.h"
#include "core/run/mission_controller.h"
#include "core/save/game_save.h"
#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/grayscale_effect.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace velmora {

namespace {

EnvironmentManager* s_instance = nullptr;

void ResetAtShutdown() {
    // The static's initializer runs once, so repeated Awake calls register a single shutdown
    // callback.
    static bool registered = (engine::Loop::AtShutdown([] { s_instance = nullptr; }), true);
    (void)registered;
}

}  // namespace

EnvironmentManager* EnvironmentManager::Instance() {
    return s_instance;
}

void EnvironmentManager::Awake() {
    ResetAtShutdown();
    if (s_instance && s_instance != this) {
        engine::Scene::current().Destroy(object());
        return;
    }
    engine::Scene::current().DontDestroyOnLoad(object());
    s_instance = this;
    for (auto& airport : airports)
        if (airport) airport->SetActive(false);
    landingSpots.clear();
    // `true` takes in inactive children, which matters because the loop above has just switched
    // the airports off.
    for (LandingSpot* spot : object().GetComponentsInChildren<LandingSpot>(true)) {
        landingSpots.emplace_back(spot);
        spot->Prepare();
    }
}

void EnvironmentManager::Start() {
    const int saved = SaveManager::LoadedSave().groundMatIndex;
    engine::Log::Info("SaveManager.LoadedSave.groundMatIndex: {}", saved);
    // A theme list that became shorter since the index was saved starts over at the first theme.
    groundMatIndex = saved >= 0 && saved < static_cast<int>(groundMats.size()) ? saved : 0;
    if (!groundMats.empty()) ApplyTheme(groundMats[groundMatIndex]);
}

void EnvironmentManager::ApplyTheme(const Theme& theme) {
    // The material is an asset of the store, which outlives the renderer: the renderer does not own it.
    if (ground)
        ground->sharedMaterial = std::shared_ptr<engine::Material>(std::shared_ptr<void>(), theme.material);
    if (engine::Camera* camera = engine::Camera::main()) {
        if (auto* effect = camera->GetComponent<engine::GrayscaleEffect>()) {
            effect->enabled(theme.grayscale);
            effect->textureRamp = theme.texture;
        }
    }
    // Stores the member, not anything read from `theme`, so the callers here set groundMatIndex
    // first.
    SaveManager::LoadedSave().groundMatIndex = groundMatIndex;
    engine::Log::Info("a: {}", groundMatIndex);
}

void EnvironmentManager::SetNextGroundMaterial() {
    if (groundMats.empty()) return;
    groundMatIndex = (groundMatIndex + 1) % static_cast<int>(groundMats.size());
    ApplyTheme(groundMats[groundMatIndex]);
}

void EnvironmentManager::SetLevelEnvironment() {
    // Off before on: if the same airport is chosen again, the reverse order would leave it
    // inactive.
    if (currentAirport) currentAirport->SetActive(false);
    if (!airports.empty()) {
        MissionController* mission = MissionController::Instance();
        const int last = static_cast<int>(airports.size()) - 1;
        // With three airports `last` is 2: a mission index of 5 gives 2, and no mission gives 0.
        // The empty check keeps `last` from being -1, a bound below 0 that std::clamp does not
        // allow.
        const int index = std::clamp(mission ? mission->AirportIndex() : 0, 0, last);
        currentAirport = airports[index];
        if (currentAirport) currentAirport->SetActive(true);
    }
    for (auto& spot : landingSpots)
        if (spot && spot->highlight) spot->highlight->SetActive(false);
}

void EnvironmentManager::SetHighlightActive(AircraftType type, bool active) {
    for (auto& spot : landingSpots) {
        if (!spot || !spot->object().activeInHierarchy() || spot->type != type || !spot->highlight) continue;
        spot->highlight->SetActive(active);
    }
}

}  // namespace velmora

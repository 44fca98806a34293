/*
 * Animates a pooled text from Spawn until it returns to the pool. Spawn places and fills the text,
 * shifts it into view and starts the routine that moves it frame by frame. Without a mesh the
 * object still rises and returns, but shows nothing.
 */
#include "core/effects/rising_text.h"

#include "core/field/camera_controller.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game_utility/timer.h"

namespace velmora {

void RisingText::Awake() {
    mesh = engine::Ref<engine::TextMesh>(GetComponent<engine::TextMesh>());
    if (mesh) mesh->Reserve(kLongestText);
}

void RisingText::Spawn(engine::Vector3 position, std::string content) {
    Spawn(position, std::move(content), engine::Color::white());
}

void RisingText::Spawn(engine::Vector3 position, std::string content, engine::Color color) {
    transform().position(position);
    if (mesh) {
        mesh->text = std::move(content);
        mesh->color = color;
        // The shift measures the text's bounds, so position and content must be set before it.
        KeepInsideView();
    }
    StartRoutine(Rise());
}

void RisingText::KeepInsideView() {
    // A landing at the field's edge would put half its text off the screen; it slides in sideways instead.
    const engine::Bounds view = CameraController::GameBounds();
    const engine::Bounds block = mesh->bounds();
    // An empty view gives nothing to fit into, and a block as wide as the view or wider cannot
    // fit, so both keep their position.
    if (view.size().x <= 0 || block.size().x >= view.size().x) return;
    float shift = 0;
    if (block.min().x < view.min().x) shift = view.min().x - block.min().x;
    // For a view from -50 to 50 and a block from 40 to 60, the shift is -10. A narrower block
    // cannot cross both edges, so at most one of these cases applies.
    if (block.max().x > view.max().x) shift = view.max().x - block.max().x;
    transform().position(transform().position() + engine::Vector3(shift, 0, 0));
}

void RisingText::SetUpAsNew() {
    object().SetActive(true);
    if (mesh) mesh->color.a = 1;
}

void RisingText::Deactivate() {
    object().SetActive(false);
}

engine::Routine RisingText::Rise() {
    // Each half lasts half the rise; the text fades only in the second.
    Timer timer(riseDuration * 0.5f);
    const auto step = [this] {
        transform().position(transform().position() +
                             transform().up() * riseSpeed * static_cast<float>(engine::Time::deltaTime()));
    };
    while (!timer.Wait()) {
        step();
        co_await engine::EndOfFrame();
    }
    // The same timer is restarted to measure the second half.
    timer.Reset();
    while (!timer.Wait()) {
        step();
        if (mesh)
            mesh->color.a = std::max(0.0f, mesh->color.a - static_cast<float>(engine::Time::deltaTime()));
        co_await engine::EndOfFrame();
    }
    ReturnToPool();
}

}  // namespace velmora

/*
 * Boots the game inside a harness and drives it by feeding input and stepping frames. A click by
 * name goes from the path to an active object, from that to its rectangle, and from the
 * rectangle's centre to a press and a release. The input state is shared by the process, so the
 * destructor lets go of the mouse button. Lookups walk the scene afresh at each call and keep no
 * object between calls.
 */
#include "support/play/game_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

#include "engine/graphics/device.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "world/world.h"

namespace velmora::testing {

namespace {

// The parts are views into `path` and must not outlive it. "A/B" gives "A" at 0, then "B" at 2,
// and stops at 4, past the size of 3. An empty path still gives one empty part, so FindBelow can
// rely on having a front.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        parts.push_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    return parts;
}

// Depth first; `parts` are the names still to meet on the way down, the last one being the object's own.
engine::SceneObject* FindBelow(engine::Transform& at, std::span<const std::string_view> parts) {
    engine::SceneObject& object = at.object();
    // An inactive object hides its whole subtree from the search.
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name == parts.front()) {
        if (parts.size() == 1) return &object;
        // `parts` is this call's own copy, so a name met here counts for the children but not for
        // the siblings. An object whose name does not match is passed through with the same parts,
        // which is why a path may leave out ancestors.
        parts = parts.subspan(1);
    }
    for (engine::Transform* child : at.children()) {
        if (engine::SceneObject* found = FindBelow(*child, parts)) return found;
    }
    return nullptr;
}

}  // namespace

// The log capture is made before the harness, so it is in place when the boot starts logging.
GameFixture::GameFixture(Options options) : _log(std::make_unique<LogCapture>()) {
    services.deviceLanguage = options.language;
    services.makeDialogs = std::move(options.dialogs);
    services.replaceForms = std::move(options.forms);
    // A copy of the pointer for the lambda below, which may be called after `options` is gone.
    engine::GraphicsDevice* device = options.device;
    engine::Screen::SetResolution(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
    std::vector<std::function<std::unique_ptr<engine::Module>()>> modules{
        [] { return std::make_unique<engine::InputModule>(); },
        [device] { return std::make_unique<engine::GraphicsModule>(device); }};
    for (auto& make : world::GameModules()) modules.push_back(std::move(make));
    // Added after the options above have been put into `services`, and before the harness boots
    // with the list.
    modules.push_back(services.Module());
    _harness = std::make_unique<Harness>(world::SceneBuilder(AssetFolder()), std::move(modules), options.seed,
                                         options.dataFolder);
}

GameFixture::~GameFixture() {
    // The game goes first, while the services and the log it uses still exist; the release is fed
    // once it is gone, so a test that ends in the middle of a press leaves no button held for the
    // next one.
    _harness.reset();
    engine::Input::FeedMouseButton(0, false);
}

engine::GraphicsDevice* GameFixture::OffscreenDevice() {
    // Opened once per process. A failure is kept as well: later calls return nullptr without
    // another try or message.
    static engine::GraphicsDevice* device = [] {
        engine::DeviceOptions options;
        options.shaderFolder = AssetFolder() + "shaders";
        std::string error;
        std::unique_ptr<engine::GraphicsDevice> opened = engine::GraphicsDevice::Open(options, error);
        if (!opened) std::fprintf(stderr, "no offscreen drawing: %s\n", error.c_str());
        return opened.release();
    }();
    return device;
}

std::string GameFixture::AssetFolder() {
    return VELMORA_SOURCE_DIR "/assets/";
}

void GameFixture::Press(engine::Vector2 point) {
    // The move is fed before the button, so the press happens at `point` and not where the mouse
    // was.
    engine::Input::FeedMouseMove(point);
    engine::Input::FeedMouseButton(0, true);
    Step();
}

void GameFixture::Release(engine::Vector2 point) {
    engine::Input::FeedMouseMove(point);
    engine::Input::FeedMouseButton(0, false);
    Step();
}

void GameFixture::Drag(engine::Vector2 from, engine::Vector2 to, double seconds) {
    Press(from);
    // At least one step, so a drag of zero seconds still reaches `to`. With 4 frames t is 0.25,
    // 0.5, 0.75 and 1; the release then takes one more frame at `to`.
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / Harness::kFrame)));
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        engine::Input::FeedMouseMove(from + (to - from) * t);
        Step();
    }
    Release(to);
}

void GameFixture::Key(engine::KeyCode key) {
    engine::Input::FeedKey(key, true);
    Step();
    engine::Input::FeedKey(key, false);
    Step();
}

engine::SceneObject* GameFixture::Find(std::string_view path) const {
    const std::vector<std::string_view> parts = Split(path);
    for (engine::Transform* root : engine::Scene::current().roots()) {
        if (engine::SceneObject* found = FindBelow(*root, parts)) return found;
    }
    return nullptr;
}

std::optional<engine::Rect> GameFixture::ScreenRect(std::string_view path) const {
    engine::SceneObject* object = Find(path);
    if (!object) return std::nullopt;
    return ScreenRect(*object);
}

std::optional<engine::Rect> GameFixture::ScreenRect(const engine::SceneObject& object) {
    if (!object.activeInHierarchy()) return std::nullopt;
    // A plain transform has no rectangle, and the cast gives null for it.
    auto* rect = dynamic_cast<engine::RectTransform*>(&object.transform());
    if (!rect) return std::nullopt;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Two opposite corners are enough for a rectangle that is not rotated: (100, 200) and (180,
    // 240) give a width of 80 and a height of 40, which Click presses at (140, 220).
    return engine::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
}

bool GameFixture::Click(std::string_view path) {
    engine::SceneObject* object = Find(path);
    return object != nullptr && Click(*object);
}

bool GameFixture::Click(const engine::SceneObject& object) {
    std::optional<engine::Rect> rect = ScreenRect(object);
    if (!rect) return false;
    Click(engine::Vector2{rect->x + rect->width / 2, rect->y + rect->height / 2});
    return true;
}

std::vector<std::string> GameFixture::Errors() const {
    std::vector<std::string> errors;
    for (const LogCapture::Line& line : _log->lines()) {
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    }
    return errors;
}

}  // namespace velmora::testing

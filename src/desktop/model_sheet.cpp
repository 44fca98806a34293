// Draws the game's models on a contact sheet, offscreen, and writes it as PNG:
//   velmora_models OUTPUT.png [NAME...]
// takes every model of assets/models (or those named; "jet*" names every one starting with "jet") and gives
// each a cell: seen from above as the game sees it, a small inset at the game's own scale, and a
// three-quarter view; all lit by one sun that casts shadows on a ground well below them.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/platform/platform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "world/model_mesh.h"

namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

constexpr int kMostColumns = 4;
constexpr int kView = 300;      ///< pixels of one view's side
constexpr float kTopSize = 15;  ///< half the top view's height in world units: 30 units across
constexpr float kGameUnitsPerPixel = 225.0f / 576.0f;  // the game's view: 225 units over 576 pixels
constexpr int kInset = 96;                             ///< pixels of the inset drawn at the game's scale
constexpr float kSpacing = 400;       ///< between models in the world, so that no view sees another
constexpr float kGroundDepth = 12;    ///< how far below each model its ground lies
const Vector3 kRotorHub(0, 3.4f, 1);  ///< where a helicopter's rotor model sits on its body
const Color kGround = Color(0.60f, 0.69f, 0.53f, 1);  // a quiet field
const Color kBackdrop = Color(0.16f, 0.18f, 0.22f, 1);

std::vector<std::string> ModelNames(const std::string& folder, int argc, char** argv) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".model") continue;
        std::string name = entry.path().stem().string();
        bool wanted = argc < 3;
        for (int i = 2; i < argc; ++i) {
            std::string pattern = argv[i];
            bool prefix = !pattern.empty() && pattern.back() == '*';
            if (prefix) pattern.pop_back();
            wanted = wanted || (prefix ? name.rfind(pattern, 0) == 0 : name == pattern);
        }
        if (wanted) names.push_back(name);
    }
    // Natural order, so that flight2 comes before flight10.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() && a.substr(0, 6) == b.substr(0, 6) ? a.size() < b.size() : a < b;
    });
    return names;
}

engine::Camera& AddCamera(engine::Scene& scene, const std::string& name, Vector3 eye, Vector3 at, Vector3 up,
                          engine::Rect rect, float depth) {
    engine::SceneObject& object = scene.CreateObject(name);
    object.transform().position(eye);
    object.transform().rotation(Quaternion::LookRotation(at - eye, up));
    auto& camera = object.Add<engine::Camera>();
    camera.rect = rect;
    camera.depth = depth;
    camera.nearClipPlane = 1;
    camera.farClipPlane = 400;
    camera.backgroundColor = kBackdrop;
    return camera;
}

/// The model `name` at `place`, with its helicopter rotor when it has one.
void AddModel(engine::Scene& scene, const std::string& assets, const std::string& name, Vector3 place,
              float yaw) {
    auto plain = std::make_shared<engine::Material>();
    engine::SceneObject& object = scene.CreateObject(name);
    object.transform().position(place);
    object.transform().rotation(Quaternion::Euler(0, yaw, 0));
    object.Add<engine::MeshRenderer>(velmora::world::LoadModel(assets, name), plain).receiveShadows = false;
    if (std::filesystem::exists(assets + "models/" + name + "_rotor.model")) {
        engine::SceneObject& rotor = scene.CreateObject(name + " rotor", &object.transform());
        rotor.transform().localPosition(kRotorHub);
        rotor.transform().localRotation(Quaternion::Euler(0, 15, 0));
        rotor.Add<engine::MeshRenderer>(velmora::world::LoadModel(assets, name + "_rotor"), plain)
            .receiveShadows = false;
    }
}

void AddGround(engine::Scene& scene, Vector3 centre, float across) {
    engine::SceneObject& field = scene.CreateObject("Ground");
    field.transform().position(centre + Vector3(0, -kGroundDepth, 0));
    field.transform().localScale({across / 10, 1, across / 10});
    field.Add<engine::MeshRenderer>(engine::Mesh::Plane(), std::make_shared<engine::Material>(kGround))
        .castShadows = false;
}

/// One model's cell: the model, its ground, its label and its three cameras.
void BuildCell(engine::Scene& scene, const std::string& assets, const std::string& name, int index,
               int columns, int rows) {
    Vector3 centre(static_cast<float>(index) * kSpacing, 0, 0);
    AddModel(scene, assets, name, centre, 0);
    AddGround(scene, centre, 400);

    engine::SceneObject& label = scene.CreateObject(name + " label");
    label.transform().position(centre + Vector3(-kTopSize + 1, 2, -kTopSize + 0.6f));
    label.transform().rotation(Quaternion::Euler(90, 0, 0));
    auto& text = label.Add<engine::TextMesh>();
    text.text = name;
    text.fontSize = 18;
    text.characterSize = 1;
    text.fontStyle = engine::FontStyle::Bold;
    text.anchor = engine::TextAnchor::LowerLeft;
    text.color = Color(1, 1, 1, 1);
    text.outlineWidth = 1.5f;

    int column = index % columns, row = index / columns;
    float width = 2.0f * static_cast<float>(columns * kView), height = static_cast<float>(rows * kView);
    float x = static_cast<float>(column * 2 * kView) / width;
    float y = 1 - static_cast<float>((row + 1) * kView) / height;
    float w = kView / width, h = kView / height;

    engine::Camera& top = AddCamera(scene, name + " top", centre + Vector3(0, 100, 0), centre,
                                    Vector3::forward(), {x, y, w, h}, 0);
    top.orthographic = true;
    top.orthographicSize = kTopSize;

    engine::Camera& inset =
        AddCamera(scene, name + " at game scale", centre + Vector3(0, 100, 0), centre, Vector3::forward(),
                  {x + w - kInset / width, y, kInset / width, kInset / height}, 1);
    inset.orthographic = true;
    inset.orthographicSize = kInset * 0.5f * kGameUnitsPerPixel;

    Vector3 eye = centre + Vector3(-26, 22, 26);
    engine::Camera& side = AddCamera(scene, name + " three-quarter", eye, centre + Vector3(0, -2, 0),
                                     Vector3::up(), {x + w, y, w, h}, 0);
    side.fieldOfView = 40;
}

/// Every model in one frame of the game's view, rows of them with their noses turned a little this way and
/// that.
void BuildField(engine::Scene& scene, const std::string& assets, const std::vector<std::string>& names) {
    constexpr int kFieldColumns = 5;
    constexpr float kAcross = 44;
    std::vector<std::string> shown;
    for (const std::string& name : names) {
        if (!name.ends_with("_rotor")) shown.push_back(name);  // a rotor is drawn on its helicopter
    }
    int rows = (static_cast<int>(shown.size()) + kFieldColumns - 1) / kFieldColumns;
    float down = std::min(60.0f, 360.0f / static_cast<float>(rows));  // rows share the view's 400 units
    float first = down * static_cast<float>(rows - 1) / 2;
    int i = 0;
    for (const std::string& name : shown) {
        int column = i % kFieldColumns, row = i / kFieldColumns;
        Vector3 place(kAcross * (static_cast<float>(column) - 2), 0, first - down * static_cast<float>(row));
        AddModel(scene, assets, name, place, static_cast<float>(i * 37 % 60 - 30));
        ++i;
    }
    AddGround(scene, Vector3::zero(), 600);
    engine::Camera& eye =
        AddCamera(scene, "Main Camera", {0, 100, 0}, Vector3::zero(), Vector3::forward(), {0, 0, 1, 1}, 0);
    eye.orthographic = true;
    eye.orthographicSize = 200;
}

}  // namespace

int main(int argc, char** argv) {
    bool field = argc >= 2 && std::string(argv[1]) == "--field";
    if (field) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: velmora_models [--field] OUTPUT.png [NAME...]\n");
        return 2;
    }
    auto platform = desktop::Platform::OpenOffscreen("velmora_models");
    if (!platform) return 1;
    std::string assets = desktop::ExecutableFolder() + "assets/";
    std::vector<std::string> names = ModelNames(assets + "models", argc, argv);
    if (names.empty()) {
        std::fprintf(stderr, "velmora_models: no models in %smodels\n", assets.c_str());
        return 1;
    }
    int columns = std::min(kMostColumns, static_cast<int>(names.size()));
    int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    if (field) {
        engine::Screen::SetResolution(576, 1024);
    } else {
        engine::Screen::SetResolution(2 * columns * kView, rows * kView);
    }

    engine::BootOptions boot;
    boot.build = [&](engine::Scene& scene) {
        // Clears what no cell covers; sees nothing itself.
        AddCamera(scene, "Backdrop", Vector3::zero(), Vector3::forward(), Vector3::up(), {0, 0, 1, 1}, -1)
            .cullingMask = engine::LayerMask{0};
        engine::SceneObject& sun = scene.CreateObject("Sun");
        sun.transform().rotation(Quaternion::Euler(58, -35, 0));
        auto& light = sun.Add<engine::Light>();
        light.color = Color(1, 0.97f, 0.9f, 1);
        light.intensity = 0.8f;
        engine::RenderSettings::ambientLight(Color(0.52f, 0.55f, 0.62f, 1));
        if (field) {
            BuildField(scene, assets, names);
        } else {
            for (std::size_t i = 0; i < names.size(); ++i) {
                BuildCell(scene, assets, names[i], static_cast<int>(i), columns, rows);
            }
        }
    };
    boot.dataFolder = std::filesystem::temp_directory_path() / "velmora_models";
    std::filesystem::create_directories(boot.dataFolder);
    boot.modules = platform->Modules();
    try {
        engine::Loop::Boot(std::move(boot));
    } catch (const velmora::world::DataError& fault) {
        std::fprintf(stderr, "velmora_models: %s\n", fault.what());
        return 1;
    }
    engine::Loop::Frame(1.0 / 60.0);
    engine::Loop::Frame(1.0 / 60.0);
    bool saved = platform->SaveFrame(argv[1]);
    engine::Loop::Quit();
    std::printf("%s: %zu models\n", saved ? argv[1] : "not saved", names.size());
    return saved ? 0 : 1;
}

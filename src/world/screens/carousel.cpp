#include <algorithm>
#include <string>
#include <vector>

#include "core/flight/player.h"
#include "engine/base/bounds.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "meta/characters/character_manager.h"
#include "meta/characters/voxel_selector.h"
#include "world/screens/menu_parts.h"
#include "world/ui_kit.h"

namespace velmora::world {

namespace {

// The row sits between the main camera and the ground, across the screen where the craft waits between
// runs, so that the centre cell stands over the craft wearing the same model. The row counts in cells: its
// parent is scaled so that one of its units is kUnit world units, and the carousel's own tuning (spacing 2,
// growth 2.5, its fling and glide) keeps the feel it was tuned for.
constexpr float kRowWithoutCraft = 0.36f;  ///< of the screen's height, up from the bottom
constexpr float kLowestRow = 0.3f;
constexpr float kHighestRow = 0.6f;
constexpr float kRowDepth = 60;        ///< in front of the camera, well above every flying aircraft's shadow
constexpr float kUnit = 36;            ///< world units a carousel unit: neighbours show at the screen's edges
constexpr float kPreviewSize = 0.8f;   ///< a preview's longest side, in carousel units, before it grows
constexpr float kCentreLift = 0.5f;    ///< towards the camera
constexpr float kCentreDrop = -0.35f;  ///< towards the screen's bottom, so it stands out of the row
constexpr float kCellTilt = -32;       ///< degrees: every cell shows its top and its nose a little
constexpr float kLabelRise = 1.5f;     ///< the "3/20" label, over the centre cell
constexpr int kLabelSize = 30;
constexpr float kLabelScale = 4;  ///< of a unit of text in carousel units: about 30 pixels high

/// Keeps the carousel camera's projection the main camera's, so that the row drawn by one and the pointer
/// read by the other agree whatever the camera controller does to the view.
class MatchProjection : public engine::Component {
public:
    engine::Ref<engine::Camera> source;

    void LateUpdate() override {
        if (!source) return;
        auto& own = *object().GetComponent<engine::Camera>();
        own.orthographic = source->orthographic;
        own.orthographicSize = source->orthographicSize;
        own.fieldOfView = source->fieldOfView;
        own.nearClipPlane = source->nearClipPlane;
        own.farClipPlane = source->farClipPlane;
    }
};

/// The camera that draws the row's cells (layer "UI") over the field, so that the field's greyscale leaves
/// them in colour.
void AddCarouselCamera(engine::Scene& scene, engine::Camera& main) {
    const int uiLayer = engine::LayerMask::NameToLayer("UI");
    main.cullingMask.value &= ~engine::LayerMask::Of(uiLayer).value;
    auto& object = scene.CreateObject("CarouselCamera", &main.transform());
    auto& camera = object.Add<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::Depth;
    camera.depth = main.depth + 1;
    camera.cullingMask = engine::LayerMask::Of(uiLayer);
    object.Add<MatchProjection>().source = main;
    object.GetComponent<MatchProjection>()->LateUpdate();
}

/// The row's parent: x along the screen, y towards the camera, z up the screen.
engine::Transform& PlaceRoot(World& world, engine::Transform& parent) {
    const engine::Camera& main = *world.mainCamera;
    const engine::Transform& eye = main.transform();
    const float up = (CarouselRow(world) - 0.5f) * 2 * main.orthographicSize;
    engine::Scene& scene = world.scene;
    auto& root = scene.CreateObject("Cells", &parent).transform();
    root.position(eye.position() + eye.forward() * kRowDepth + eye.up() * up);
    root.rotation(eye.rotation() * engine::Quaternion::Euler(-90, 0, 0));
    root.localScale(engine::Vector3::one() * kUnit);
    return root;
}

engine::TextMesh& AddLabel(engine::Scene& scene, engine::Transform& root) {
    auto& object = scene.CreateObject("Count", &root);
    object.transform().localPosition({0, kCentreLift, kLabelRise});
    object.transform().localRotation(engine::Quaternion::Euler(90, 0, 0));
    object.layer(engine::LayerMask::NameToLayer("UI"));
    auto& label = object.Add<engine::TextMesh>();
    label.family = std::string(kit::kDisplayFace);
    label.fontStyle = engine::FontStyle::Bold;
    label.fontSize = kLabelSize;
    label.anchor = engine::TextAnchor::MiddleCenter;
    label.alignment = engine::TextAlignment::Center;
    label.characterSize = kLabelScale / kUnit;
    label.outlineWidth = 3;
    return label;
}

/// A cell for a character's preview, whatever size its model was made at: the preview's meshes, scaled so
/// that the longest side is kPreviewSize carousel units and centred on the cell's origin.
engine::SceneObject& FittedPreview(engine::Scene& scene, const engine::SceneObject& preview) {
    const engine::Transform& origin = preview.transform();
    const engine::Quaternion unturn = engine::Quaternion::Inverse(origin.rotation());
    // Each part's place and size as the preview stands, in its own axes.
    const auto placeOf = [&](const engine::Transform& part) {
        return unturn * (part.position() - origin.position());
    };
    std::vector<engine::MeshRenderer*> parts = preview.GetComponentsInChildren<engine::MeshRenderer>(true);
    engine::Bounds extent;
    bool first = true;
    for (const engine::MeshRenderer* part : parts) {
        if (!part->mesh) continue;
        const engine::Vector3 scale = part->transform().lossyScale();
        const engine::Bounds mesh = part->mesh->bounds;
        const engine::Bounds placed(placeOf(part->transform()) + engine::Vector3::Scale(mesh.center, scale),
                                    engine::Vector3::Scale(mesh.size(), scale));
        if (first) {
            extent = placed;
        } else {
            extent.Encapsulate(placed);
        }
        first = false;
    }
    const engine::Vector3 size = extent.size();
    const float fit = kPreviewSize / std::max({size.x, size.y, size.z, 1e-3f});
    engine::SceneObject& cell = scene.CreateTemplate("Cell:" + preview.name);
    for (const engine::MeshRenderer* part : parts) {
        engine::SceneObject& copy = scene.CreateObject(part->object().name, &cell.transform());
        copy.transform().localPosition((placeOf(part->transform()) - extent.center) * fit);
        copy.transform().localRotation(unturn * part->transform().rotation());
        copy.transform().localScale(part->transform().lossyScale() * fit);
        copy.Add<engine::MeshRenderer>(*part);
    }
    return cell;
}

}  // namespace

float CarouselRow(const World& world) {
    if (!world.player) return kRowWithoutCraft;
    const engine::Camera& main = *world.mainCamera;
    const engine::Transform& eye = main.transform();
    const float craftUp =
        engine::Vector3::Dot(world.player->transform().position() - eye.position(), eye.up());
    // The centre cell drops below the row: the row stands that much above the craft.
    const float row = craftUp - kCentreDrop * kUnit;
    return std::clamp(0.5f + row / (2 * main.orthographicSize), kLowestRow, kHighestRow);
}

void BuildCarousel(World& world) {
    engine::Scene& scene = world.scene;
    engine::Camera& main = *world.mainCamera;
    AddCarouselCamera(scene, main);

    auto& object = scene.CreateObject("Carousel");
    auto& carousel = object.Add<VoxelSelector>();
    carousel.root = PlaceRoot(world, object.transform());
    auto& cellTemplate = scene.CreateObject("CellTemplate", carousel.root.get()).transform();
    cellTemplate.localRotation(engine::Quaternion::Euler(kCellTilt, 0, 0));
    carousel.cellTemplate = cellTemplate;
    carousel.selectedCellYPos = kCentreLift;
    carousel.selectedCellZPos = kCentreDrop;
    carousel.unSelectedCellsYPos = 0;
    carousel.curVoxelLabel = AddLabel(scene, *carousel.root);

    world.carousel = carousel;
    if (!world.characters) return;
    world.characters->selector = carousel;
    for (Character& character : world.characters->characters) {
        if (character.preview) character.preview = FittedPreview(scene, *character.preview);
    }
}

}  // namespace velmora::world

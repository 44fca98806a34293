#pragma once
// The play field: the part of the ground the camera sees.

#include <array>

#include "core/engine_types.h"
#include "core/flight/spawn_points.h"
#include "engine/base/bounds.h"
#include "engine/base/vector2.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

class ScreenshotTaker;

/// On the orthographic main camera looking straight down. Every frame it finds where the view's corners
/// meet the ground (y = 0) and from them answers the questions about the field: its bounds (the view minus
/// a band under its top), the larger bounce bounds, visibility, random points on or outside the edges,
/// where an edge arrow sits and where field coins fly to.
class CameraController : public engine::Component {
public:
    static constexpr float kBoundsHeight = 1000;
    static constexpr float kOutsideDiscRadius = 1000;
    static constexpr float kSpawnPointOffset = 10;  ///< the spawn layout lies 5 units beyond each edge
    static constexpr float kSpawnJitter = 0.05f;    ///< of the side's length, either way

    float topOffset = 50;     ///< the HUD band: the field's top edge lies this far below the view's
    float bounceOffset = 10;  ///< growth of the bounce bounds over the game bounds, in every size
    static inline engine::Ref<engine::Camera> cam;
    /// Ground corners: 0 bottom-left, 1 bottom-right, 2 top-right, 3 top-left (the top two lowered by
    /// topOffset).
    static inline std::array<engine::Vector3, 4> frustrumCorners{};
    static inline std::array<engine::Vector2, 4> frustrumCorners2D{};  ///< the corners as (x, z)
    engine::Ref<engine::Transform> camTransform;
    engine::Ref<ScreenshotTaker> screenShotTaker;  ///< the snapshot camera of a failed run

    static engine::Bounds GameBounds();
    static engine::Bounds BounceBounds();
    /// Inside the view's quadrilateral on the ground; a point on an edge is outside.
    static bool IsVisible(engine::Vector3 pos);
    static engine::Vector3 GetRandomPointOnTop();
    /// On the rectangle `distance` outside the corners, nearest to a random point of a large disc.
    static engine::Vector3 GetRandomPointOutside(float distance);
    static engine::Vector3 GetRandomPointInsideCamera();  ///< nothing calls it
    static engine::Vector3 GetRandomPointInsideCamera(float distanceFromCenter);
    /// Right, left and top points just outside the game bounds as they are now.
    static SpawnPoints GenerateHostageSpawnPoints();

    /// The nearest point of the field shrunk by `offset` on every side, at height `yPos`.
    engine::Vector3 GetIndicatorPos(engine::Vector3 worldPos, float yPos, float offset) const;
    /// The world point under the coin counter's icon.
    engine::Vector3 GetCoinSpot() const;
    bool IsInside(engine::Vector3 pos) const;  ///< always false; nothing calls it
    void CaclulateCorners();

    void Awake() override;
    void Update() override;
};

/// An empty component.
class CameraController1 : public engine::Component {};

}  // namespace velmora

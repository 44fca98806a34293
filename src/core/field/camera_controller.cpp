/*
 * Projects the camera's view onto the ground and answers field queries from the result.
 * CaclulateCorners runs in Awake and again on each Update, filling static corner arrays that the
 * static queries read without needing an instance. Until the first calculation the corners are all
 * zero, so bounds have no width or depth. Queries made between updates see the corners of the last
 * calculation.
 */
#include "core/field/camera_controller.h"

#include <cmath>

#include "core/game_manager.h"
#include "engine/base/mathf.h"
#include "engine/base/plane.h"
#include "engine/base/random.h"
#include "engine/base/ray.h"
#include "engine/graphics/camera.h"
#include "engine/scene/loop.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "meta/coins/coins_ui.h"
#include "meta/screens/ui_manager.h"
#include "utility/geometry/segment_and_polygon.h"

namespace velmora {

namespace {

/// The camera and corners are process-wide; the next boot starts without them.
void ResetAtShutdown() {
    // Registered once per process, however many controllers wake.
    static bool registered = (engine::Loop::AtShutdown([] {
                                  CameraController::cam = {};
                                  CameraController::frustrumCorners = {};
                                  CameraController::frustrumCorners2D = {};
                              }),
                              true);
    (void)registered;
}

/// Whether p lies on the segment ab (within rounding of the corners' own arithmetic).
bool OnSegment(engine::Vector2 a, engine::Vector2 b, engine::Vector2 p) {
    const engine::Vector2 ab = b - a, ap = p - a;
    // The cross product is near zero when p lies on the line through a and b; its tolerance grows
    // with the squared length of the segment.
    const float cross = ab.x * ap.y - ab.y * ap.x;
    const float scale = std::max(ab.sqrMagnitude(), 1.0f);
    if (std::fabs(cross) > 1e-6f * scale) return false;
    const float t = engine::Vector2::Dot(ap, ab);
    // The projection must fall between the ends: from (0,0) to (10,0), the point (4,0) gives 40 of
    // 100 and is on it, while (12,0) gives 120 and is not.
    return t >= 0 && t <= ab.sqrMagnitude();
}

}  // namespace

engine::Bounds CameraController::GameBounds() {
    const auto& c = frustrumCorners;
    // Corners at x -50 and 50, bottom z -100 and lowered top z 50 give centre (0, 0, -25) and size
    // (100, 1000, 150). This assumes a view aligned with the world axes.
    return engine::Bounds({(c[1].x + c[0].x) / 2, 0, (c[2].z + c[1].z) / 2},
                          {c[1].x - c[0].x, kBoundsHeight, c[2].z - c[1].z});
}

engine::Bounds CameraController::BounceBounds() {
    engine::Bounds bounds = GameBounds();
    CameraController* controller = GameManager::CamController();
    // The fallback equals the default bounceOffset, for calls made while no controller is
    // available.
    bounds.Expand(controller ? controller->bounceOffset : 10.0f);
    return bounds;
}

bool CameraController::IsVisible(engine::Vector3 pos) {
    const engine::Vector2 p(pos.x, pos.z);
    // A point on any edge is outside, the horizontal top and bottom edges included, which the even-odd
    // test alone would let through.
    for (int i = 0; i < 4; ++i) {
        if (OnSegment(frustrumCorners2D[i], frustrumCorners2D[(i + 1) % 4], p)) return false;
    }
    return Gadrin::Geometry::IsInside(p, std::span<const engine::Vector2>(frustrumCorners2D));
}

engine::Vector3 CameraController::GetRandomPointOnTop() {
    const auto& c = frustrumCorners;
    return {engine::Random::Range(c[2].x, c[3].x), c[2].y, c[2].z};
}

engine::Vector3 CameraController::GetRandomPointOutside(float distance) {
    const engine::Vector2 a = engine::Random::insideUnitCircle() * kOutsideDiscRadius;
    const float d = distance;
    const auto& c = frustrumCorners;
    // The corners move outwards along both axes and keep their order, so consecutive entries still
    // form the edges.
    const std::array<engine::Vector2, 4> moved{
        engine::Vector2(c[0].x - d, c[0].z - d), engine::Vector2(c[1].x + d, c[1].z - d),
        engine::Vector2(c[2].x + d, c[2].z + d), engine::Vector2(c[3].x - d, c[3].z + d)};
    engine::Vector2 best;
    float bestDistance = engine::Mathf::Infinity;
    for (int i = 0; i < 4; ++i) {
        const engine::Vector2 p =
            Gadrin::Geometry::GetClosestPointOnLineSegment(moved[i], moved[(i + 1) % 4], a);
        const float sqr = (p - a).sqrMagnitude();
        // The nearest of the four edge points wins, and a tie keeps the earlier edge. A random
        // point inside the rectangle is also moved out to its outline.
        if (sqr < bestDistance) {
            bestDistance = sqr;
            best = p;
        }
    }
    return {best.x, 0, best.y};
}

engine::Vector3 CameraController::GetRandomPointInsideCamera() {
    // The range is centred on the world origin and ignores the camera's position and topOffset. A
    // size of 100 with aspect 0.5 gives x within 50 and z within 100 either way.
    const float h = cam ? cam->orthographicSize : 0;
    const float w = cam ? h * cam->aspect() : 0;
    return {engine::Random::Range(-w, w), 0, engine::Random::Range(-h, h)};
}

engine::Vector3 CameraController::GetRandomPointInsideCamera(float distanceFromCenter) {
    // Points farther out are pulled back onto the circle of that radius, in the same direction.
    return engine::Vector3::ClampMagnitude(GetRandomPointInsideCamera(), distanceFromCenter);
}

SpawnPoints CameraController::GenerateHostageSpawnPoints() {
    SpawnPoints points;
    points.Sides.resize(3);  // right, left, top
    engine::Bounds bounds = GameBounds();
    bounds.Expand(kSpawnPointOffset);
    const engine::Vector3 min = bounds.min(), max = bounds.max();
    const auto jitter = [] { return engine::Random::Range(-kSpawnJitter, kSpawnJitter); };
    // Gives four points per side at 0.3, 0.5, 0.7 and 0.9 of the length; the limit of 0.91 leaves
    // room for rounding in the repeated addition. Jitter of 0.05 either way keeps neighbours at
    // least about 0.1 of the length apart.
    for (float f = 0.3f; f <= 0.91f; f += 0.2f) {
        points.Sides[0].SpawnPoints.emplace_back(
            engine::Vector3(max.x, 0, min.z + (max.z - min.z) * (f + jitter())));
        points.Sides[1].SpawnPoints.emplace_back(
            engine::Vector3(min.x, 0, min.z + (max.z - min.z) * (f + jitter())));
    }
    // The top gets two points, at 0.3 and 0.7 of the width.
    for (float f = 0.3f; f <= 0.71f; f += 0.4f) {
        points.Sides[2].SpawnPoints.emplace_back(
            engine::Vector3(min.x + (max.x - min.x) * (f + jitter()), 0, max.z));
    }
    return points;
}

engine::Vector3 CameraController::GetIndicatorPos(engine::Vector3 worldPos, float yPos, float offset) const {
    engine::Bounds bounds = GameBounds();
    const engine::Vector3 size = bounds.size();
    // The offset is taken off both sides, hence twice. A width of 100 with offset 10 becomes 80,
    // so a target far to the right is clamped 10 units inside the edge.
    bounds.size({size.x - 2 * offset, kBoundsHeight, size.z - 2 * offset});
    engine::Vector3 point = bounds.ClosestPoint(worldPos);
    point.y = yPos;
    return point;
}

engine::Vector3 CameraController::GetCoinSpot() const {
    // Under the overlay canvas a rectangle's world position is its screen point.
    CoinsUI* coins = UIManager::Coins();
    engine::RectTransform* target = coins ? coins->GetCoinFlyRect() : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!target || !camera) return engine::Vector3::zero();
    const engine::Vector3 screen = target->position();
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

bool CameraController::IsInside(engine::Vector3 /*pos*/) const {
    return false;
}

void CameraController::CaclulateCorners() {
    // Without a camera the previous corners stay in place.
    if (!cam) return;
    const float h = cam->orthographicSize;
    const float w = h * cam->aspect();
    const engine::Transform& t = camTransform ? *camTransform : transform();
    const std::array<engine::Vector3, 4> local{engine::Vector3(-w, -h, 0), engine::Vector3(w, -h, 0),
                                               engine::Vector3(w, h, 0), engine::Vector3(-w, h, 0)};
    const engine::Plane ground(engine::Vector3::up(), engine::Vector3::zero());
    for (int i = 0; i < 4; ++i) {
        // Each view corner is cast along the camera's forward axis, since orthographic rays are
        // parallel. The ground must lie ahead of the camera.
        const engine::Ray ray(t.TransformPoint(local[i]), t.forward());
        float enter = 0;
        ground.Raycast(ray, enter);
        frustrumCorners[i] = ray.GetPoint(enter);
    }
    // Only the stored ground points are lowered, and the 2D copies are made afterwards so that
    // visibility uses the same reduced field as the bounds.
    frustrumCorners[2].z -= topOffset;
    frustrumCorners[3].z -= topOffset;
    for (int i = 0; i < 4; ++i) frustrumCorners2D[i] = {frustrumCorners[i].x, frustrumCorners[i].z};
}

void CameraController::Awake() {
    ResetAtShutdown();
    cam = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
    camTransform = engine::Ref<engine::Transform>(transform());
    // Calculating here makes the corners available before the first Update.
    CaclulateCorners();
}

void CameraController::Update() {
    CaclulateCorners();
}

}  // namespace velmora

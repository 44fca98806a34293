#pragma once
// Static helpers: headings and angle wraps, ranges and sums, and short texts of numbers, times and bytes.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/ray.h"
#include "engine/base/vector2.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "utility/misc/overlap_buffer2d.h"

#include "engine/scene/assets.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scene_object.h"

namespace Gadrin::Helper {

/// The angle in degrees from `origin` to `target` in the x-y plane, from +x towards +y (a target straight
/// above gives 90), in [-180, 180]; with `normalize`, in [-180, 180), so 180 becomes -180. 0 when a
/// coordinate is not a number.
float EulerToTarget(engine::Vector2 origin, engine::Vector2 target, bool normalize);

/// `value` moved from the range from1..to1 onto from2..to2, not clamped.
inline float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}
/// `value` as a fraction of the way from `from` to `to`, not clamped.
inline float Remap(float value, float from, float to) {
    return (to - from) * value + from;
}

/// Wraps into [0, 360), [-180, 180) and [0, 90). They end for every input; a non-finite angle gives 0.
float To360Angle(float angle);
float To180Angle(float angle);
float To90Angle(float angle);
/// `angle` brought into [-offset, offset) by whole steps of `offset`; unchanged for an offset of 0 or less,
/// or for a non-finite angle.
float ToAngle(float angle, float offset);

/// The other side of a right triangle: sqrt(hypotenuse² - cathetus²).
float CathetusLenght(float hypotenuse, float cathetus);

/// The sum of the elements in index order.
template <typename T>
T FindSum(std::span<const T> numbers) {
    T sum{};
    for (T n : numbers) sum += n;
    return sum;
}
inline float FindSum(const std::vector<float>& numbers) {
    return FindSum<float>(numbers);
}
inline int FindSum(const std::vector<int>& numbers) {
    return FindSum<int>(numbers);
}

/// Takes the one weight that differs between `edited` and `original` into `original` and spreads the change
/// over the other weights, so that the total stays near `sum` (within 1e-4, in at most ten correction
/// passes that only lower weights). Returns `original`, unchanged when the two differ in length.
std::vector<float>& KeepSum(float sum, std::span<const float> edited, std::vector<float>& original);

/// Red, green and blue drawn in that order from the global generator, each in [0, 1].
engine::Color RandomColor(float a);

/// "2.5M", "1.5K", "999", or "" for 0.
std::string NormalizeFloat(float target);
/// "0:05", "02:05", "01:02:05"; hours are not capped.
std::string SecondsTo_hh_mm_ss(int seconds);

/// The MD5 digest of `input` as 32 lower-case hexadecimal digits; a character outside ASCII counts as "?".
std::string CalculateMD5Hash(std::string_view input);
/// Base64 with the standard alphabet and padding. Text that is not Base64 decodes to nothing, with an error
/// line.
std::vector<std::uint8_t> GetBytes(std::string_view base64);
std::string GetBase64(std::span<const std::uint8_t> data);

// Queries. The 3D casts write into one shared 10-entry buffer of hits and the 2D overlaps into one of
// colliders; each returns the count written, and the results stay until the next query of their kind.

/// The start-up hook, run once every boot after the scene has woken: caches the scene's main camera and its
/// transform. The cache does not follow a later change of main camera.
void Init();
/// The forward axis of the camera that Init found, in the world. The members of the cache report a missing
/// camera as an error and answer with zero vectors, a miss, or a ray with no direction.
engine::Vector3 mainCameraDirection();
/// The world point under the pointer, through the camera cached by Init (not repaired when gone): on its
/// view when orthographic, else where its ray meets the plane z = 0; z becomes `z`.
engine::Vector3 GetMouse(float z);
/// EulerToTarget from `origin` to GetMouse(0), except that a non-number passes through.
float EulerToMouse(engine::Vector2 origin, bool normalize);
/// The nearest hit of the cached camera's ray through the pointer (see Raycast).
engine::RaycastHit RaycastMouse();
/// Casts from mousePosition along mainCameraDirection into the shared buffer; the count written. The second
/// form takes `mask`, as a number, for the length of the cast.
int IsometricMouseRaycast();
int isometricMouseRaycast(int mask);

/// The cached main camera, found again when it is empty or destroyed: the scene's main camera, else the first
/// camera in the scene; nullptr when there is none.
engine::Camera* mainCamera();
/// The pointer in viewport and in world coordinates (depth 0) of mainCamera.
engine::Vector3 viewport();
engine::Vector3 mousePosition();
/// mainCamera's ray through the middle of the screen, and the nearest hit along it.
engine::Ray GetCenterScreenRay();
inline engine::Ray ProjectFPSRay() {
    return GetCenterScreenRay();
}
engine::RaycastHit RaycastFromScreenCenter();
/// mainCamera's ray through the pointer.
engine::Ray ProjectIsometricRay();
/// The point of `ray` `height` short of where its line meets the plane z = 0 (0 along it when parallel).
engine::Vector3 ProjectIsometricRay(const engine::Ray& ray, float height);

inline constexpr std::string_view MouseScrollWheel = "Mouse ScrollWheel";
/// The input axis of the mouse wheel this frame, and whether it moves.
float mouseWheelDelta();
bool isMouseWheelScrolling();
/// The pointer is over an element of the interface.
bool isPointerOverGUI();
/// Some current touch is in `phase`.
bool IsTouchPhase(engine::TouchPhase phase);

using RaycastCache = std::array<engine::RaycastHit, 10>;
/// The shared buffer of hits itself.
const RaycastCache& raycastCache();
/// Casts `ray`, writing at most 10 hits to the buffer.
int RaycastAll(const engine::Ray& ray);
/// The nearest of the buffered hits of `ray` (the earlier of equals), or a hit with an infinite distance
/// and no collider.
engine::RaycastHit Raycast(const engine::Ray& ray);
/// The distance from `point` to the ray's line.
float DistanceToLine(const engine::Ray& ray, engine::Vector3 point);

bool IsOverlappingPoint(engine::Vector2 position);
bool IsOverlappingPoint(engine::Vector2 position, int layer);
bool IsOverlappingCircle(engine::Vector2 position, float radius);
bool IsOverlappingCircle(engine::Vector2 position, float radius, int layer);
const OverlapBuffer2D::Colliders& OverlapPoint(engine::Vector2 position, int& count);
const OverlapBuffer2D::Colliders& OverlapPoint(engine::Vector2 position, int layer, int& count);
const OverlapBuffer2D::Colliders& OverlapCircle(engine::Vector2 position, float radius, int& count);
const OverlapBuffer2D::Colliders& OverlapCircle(engine::Vector2 position, float radius, int layer,
                                                int& count);

/// The launch velocity that carries a body from `origin` to `target` in `timeToTarget` under gravity.
engine::Vector3 CalculateBestThrowVelocity(engine::Vector3 origin, engine::Vector3 target,
                                           float timeToTarget);
/// Where a body thrown from `start` is after `time` under gravity.
engine::Vector3 PlotTrajectoryAtTime(engine::Vector3 start, engine::Vector3 startVelocity, float time);

/// "/Root/Parent/Child".
std::string GetObjectPath(const engine::SceneObject& obj);

// Files, paths, types and the scene.

/// The application's data folder as the tools name it.
inline constexpr std::string_view kDataPath = "Assets";
/// "Assets" followed by `absolutepath` past the length of the data path; a shorter path gives "Assets".
std::string ConvertLoRelativePath(std::string_view absolutepath);
/// The data path without its last six characters, followed by `relativePath`.
std::string ConvertToAbsolutePath(std::string_view relativePath);
std::string relativeDataPath();
/// Copies the files of a folder, but for ".meta" files, never overwriting, and with `copySubDirs` its
/// subfolders likewise. A missing source is logged as the error "Source directory does not exist or could
/// not be found: " and its name, and nothing is copied; a file that exists already at the destination is
/// logged and ends the copy, leaving what was copied before it.
void DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs);
/// Text through UTF-8 and back: the same text.
inline std::string EncodeToCyrylic(std::string_view text) {
    return std::string(text);
}
/// Whether `target` or one of its ancestors has a component of one of the types.
template <typename... T>
bool HasType(const engine::SceneObject& target) {
    return ((target.GetComponentInParent<T>() != nullptr) || ...);
}
/// The component type known by `TypeName` (see engine::ComponentTypes): its full name, or its short one;
/// any type the program can attach, attached yet or not; nullptr when the program has none of that name.
const engine::ComponentInfo* GetType(std::string_view TypeName);
/// The T of every template whose path lies under the folder `path`, in the order of their paths; templates
/// without a T are passed over.
template <typename T>
std::vector<T*> LoadResourcesOfType(std::string_view path) {
    std::vector<T*> found;
    for (engine::SceneObject* item : engine::Assets::LoadAllTemplates(path))
        if (T* component = item->GetComponent<T>()) found.push_back(component);
    return found;
}
/// Reloads the scene at the end of the frame.
void Restart();
inline void PauseEditor() {}

}  // namespace Gadrin::Helper

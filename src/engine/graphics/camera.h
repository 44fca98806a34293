#pragma once
// A view of the scene: orthographic or perspective, looking along its object's forward axis. Cameras draw
// in the order of their depth, each the layers of its culling mask, onto the screen or into a render
// texture. The conversions take screen points in pixels from the bottom left, viewport points in 0..1, and
// a z that is the distance in front of the camera.

#include <vector>

#include "engine/base/color.h"
#include "engine/base/matrix4x4.h"
#include "engine/base/ray.h"
#include "engine/base/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5;  ///< half the view's height, in world units
    float fieldOfView = 60;      ///< vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    LayerMask cullingMask = LayerMask::Everything();
    float depth = 0;  ///< cameras draw from the lowest depth up
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = {0.19f, 0.30f, 0.47f, 1};
    Rect rect = {0, 0, 1, 1};                ///< the part of the target it draws into, in 0..1
    RenderTexture* targetTexture = nullptr;  ///< not owned; nullptr: the screen

    /// The enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();
    /// Every enabled camera, in the order they draw.
    static std::vector<Camera*> allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    /// WorldToScreenPoint for many points at once: the camera's matrices and pixel rectangle taken once.
    /// It holds while the camera and the screen stay as they were when it was made.
    struct ScreenProjection {
        Matrix4x4 worldToCamera, projection;
        float left = 0, bottom = 0, width = 1, height = 1;
        Vector3 operator()(Vector3 world) const;
    };
    ScreenProjection ToScreen() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    /// Draws this camera now, into its target texture or onto the screen, whether it is enabled or not.
    void Render();

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The matrices last worked out and the settings they came from: the game converts many points a
    /// frame, and working the same matrices out again for each (an inverse among them) was most of the cost.
    /// A setting compares by its bits, so what is kept is exactly what would be worked out again.
    struct Kept {
        float from[7] = {};
        Matrix4x4 matrix;
        bool known = false;
    };
    mutable Kept _view, _projection;
};

}  // namespace engine

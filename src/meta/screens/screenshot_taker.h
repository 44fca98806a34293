#pragma once
// Square pictures of the play field, for sharing.

#include <functional>
#include <memory>

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace velmora {

/// On the snapshot camera: renders it once, at the end of the frame of the request, into a square texture
/// as wide as the screen, at most 512 pixels. Its object is inactive between shots.
class ScreenshotTaker : public engine::Component {
public:
    static constexpr int kMaxSide = 512;

    int resWidth = 2550;  ///< the picture's side in pixels
    engine::Ref<engine::Camera> cam;
    std::shared_ptr<engine::RenderTexture> rt;  ///< what the camera draws into

    /// A new texture of the current picture size, for TakeScreen.
    std::shared_ptr<engine::Texture2D> CreateSnapShot();
    void TakeScreen(std::shared_ptr<engine::Texture2D> source,
                    std::function<void(engine::Texture2D&)> textureHandler,
                    std::function<void()> actionBeforeShot, std::function<void()> actionAfterShot);

    void Awake() override;

private:
    engine::Routine SaveScreen(std::shared_ptr<engine::Texture2D> source,
                               std::function<void(engine::Texture2D&)> textureHandler,
                               std::function<void()> actionBeforeShot, std::function<void()> actionAfterShot);
};

}  // namespace velmora

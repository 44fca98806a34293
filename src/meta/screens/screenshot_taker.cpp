#include "meta/screens/screenshot_taker.h"

#include <algorithm>

#include "engine/base/memory.h"
#include "engine/base/rect.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"

namespace velmora {

namespace {
int PictureSide() {
    return std::clamp(engine::Screen::width(), 0, ScreenshotTaker::kMaxSide);
}
}  // namespace

void ScreenshotTaker::Awake() {
    cam = GetComponent<engine::Camera>();
    resWidth = PictureSide();
    rt = std::make_shared<engine::RenderTexture>(resWidth, resWidth, 24);
    if (cam) cam->targetTexture = rt.get();
}

std::shared_ptr<engine::Texture2D> ScreenshotTaker::CreateSnapShot() {
    resWidth = PictureSide();
    // A fresh texture is transparent black, so sharing one that no shot has filled shares a defined blank.
    return std::make_shared<engine::Texture2D>(resWidth, resWidth);
}

void ScreenshotTaker::TakeScreen(std::shared_ptr<engine::Texture2D> source,
                                 std::function<void(engine::Texture2D&)> textureHandler,
                                 std::function<void()> actionBeforeShot,
                                 std::function<void()> actionAfterShot) {
    object().SetActive(true);
    StartRoutine(SaveScreen(std::move(source), std::move(textureHandler), std::move(actionBeforeShot),
                            std::move(actionAfterShot)));
}

engine::Routine ScreenshotTaker::SaveScreen(std::shared_ptr<engine::Texture2D> source,
                                            std::function<void(engine::Texture2D&)> textureHandler,
                                            std::function<void()> actionBeforeShot,
                                            std::function<void()> actionAfterShot) {
    actionBeforeShot();
    co_await engine::EndOfFrame();
    cam->Render();
    engine::RenderTexture* previous = engine::RenderTexture::active();
    engine::RenderTexture::active(rt.get());
    float side = static_cast<float>(resWidth);
    engine::ReadPixels(*source, engine::Rect(0, 0, side, side), 0, 0);
    engine::RenderTexture::active(previous);
    source->Apply();
    textureHandler(*source);
    actionAfterShot();
    object().SetActive(false);
    // Shots are rare and the multisampled target large (8 MB at 512 pixels): it goes after each, and the
    // next shot makes it anew, cleared as any new target is. Its room goes back to the system now or, where
    // the drawing device holds it a few frames more, at the next hand-back.
    rt->Release();
    engine::ReturnFreedMemory();
}

}  // namespace velmora

/*
 * Drives an image through its loading, shown and failed states. Both ways of waiting for a sprite,
 * SetImage with a provider and OnImageLoaded, go through StartLoading, which arms the timeout, and
 * end in OnLoad, which disarms it. Update does its work only in between. The SetImage overloads,
 * OnImageLoaded and SetDefault run Init first, because m_image is fetched there.
 */
#include "widgets/loading_image.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Morvane {

namespace {
constexpr float kFade = 0.5f;
}

engine::Image* MVNLoadingImage::image() const {
    return m_image.get();
}

void MVNLoadingImage::Init(MVNCanvas* canvas) {
    MVNElement::Init(canvas);
    if (engine::Image* icon = m_loadIcon.get()) m_loadIconRect = &icon->rectTransform();
    m_image = GetComponent<engine::Image>();
}

void MVNLoadingImage::SetImage(ILoadableImage& loadable) {
    Init();
    // A sprite that is already there skips both the listener and the loading state.
    if (const engine::Sprite* ready = loadable.sprite()) return OnLoad(ready);
    loadable.onSpriteLoaded().AddListener(this, &MVNLoadingImage::OnLoad);
    StartLoading();
}

void MVNLoadingImage::SetImage(const engine::Sprite* sprite) {
    Init();
    OnLoad(sprite);
}

engine::Callback<const engine::Sprite*> MVNLoadingImage::OnImageLoaded() {
    Init();
    StartLoading();
    return {this, &MVNLoadingImage::OnLoad};
}

void MVNLoadingImage::SetDefault() {
    Init();
    m_image->sprite(m_defaultSprite);
    m_loadIcon->CrossFadeAlpha(0, 0, true);
}

void MVNLoadingImage::ShowOrFade(const engine::Sprite* sprite) {
    // Returning here leaves the old sprite set, so that is what fades out.
    if (sprite == nullptr) return m_image->CrossFadeAlpha(0, kFade, true);
    // Shown means visible too: the image may have faded out while it waited.
    m_image->sprite(sprite);
    m_image->CrossFadeAlpha(1, kFade, true);
}

void MVNLoadingImage::StartLoading() {
    m_loadIcon->CrossFadeAlpha(1, kFade, true);
    ShowOrFade(m_loadingSprite);
    m_isLoading = true;
    m_time = 0;
    // Copied once, so a changed m_timeOutSeconds counts from the next StartLoading.
    m_timeLeft = m_timeOutSeconds;
}

void MVNLoadingImage::OnLoad(const engine::Sprite* sprite) {
    m_loadIcon->CrossFadeAlpha(0, kFade, true);
    m_image->sprite(sprite);
    m_image->CrossFadeAlpha(1, kFade, true);
    m_isLoading = false;
}

void MVNLoadingImage::Update() {
    if (!m_isLoading) return;
    float delta = engine::Time::deltaTime();
    m_time += delta * m_rotationSpeed;
    // At speed 25 a frame of 0.05 s adds 1.25: one step is made and the remaining 0.25 is dropped.
    if (m_time >= 1) {
        m_time = 0;
        if (engine::RectTransform* icon = m_loadIconRect.get())
            icon->Rotate(engine::Vector3(0, 0, m_angleStep * static_cast<float>(m_direction)));
    }
    m_timeLeft -= delta;
    if (m_timeLeft <= 0) {
        ShowOrFade(m_failedSprite);
        m_loadIcon->CrossFadeAlpha(0, kFade, true);
        m_isLoading = false;
    }
}

}  // namespace Morvane

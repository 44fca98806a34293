#pragma once
// An image that waits for its sprite: meanwhile a load icon shows and turns in steps, and after
// m_timeOutSeconds of game time without a sprite it gives up, showing the failed sprite (or nothing). A
// sprite that arrives later is shown all the same. Fades are cross-fades of 0.5 s in real time.

#include "engine/scene/callback.h"
#include "engine/scene/event.h"
#include "widgets/element.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Morvane {

/// Something that provides a sprite, now or later.
struct ILoadableImage {
    virtual ~ILoadableImage() = default;
    /// nullptr until loaded.
    virtual const engine::Sprite* sprite() const = 0;
    virtual engine::Event<const engine::Sprite*>& onSpriteLoaded() = 0;
};

class MVNLoadingImage : public MVNElement {
public:
    engine::Ref<engine::Image> m_loadIcon;
    const engine::Sprite* m_failedSprite = nullptr;
    const engine::Sprite* m_loadingSprite = nullptr;
    const engine::Sprite* m_defaultSprite = nullptr;
    /// Icon steps a second, at most one a frame.
    float m_rotationSpeed = 25;
    float m_angleStep = 45;  ///< degrees
    int m_direction = -1;
    float m_timeOutSeconds = 60;

    float timeOutSeconds() const { return m_timeOutSeconds; }
    void timeOutSeconds(float value) { m_timeOutSeconds = value; }
    bool isLoading() const { return m_isLoading; }
    /// The image on this object.
    engine::Image* image() const;

    using MVNElement::Init;
    void Init(MVNCanvas* canvas) override;
    /// Shows the provider's sprite, or loads until it arrives (and whenever it arrives after).
    void SetImage(ILoadableImage& loadable);
    void SetImage(const engine::Sprite* sprite);
    /// Starts loading and hands back the callback to call with the sprite once there is one.
    engine::Callback<const engine::Sprite*> OnImageLoaded();
    /// The default sprite, and no icon.
    void SetDefault();
    void StartLoading();
    void OnLoad(const engine::Sprite* sprite);

    void Update() override;

private:
    /// With a sprite, the image shows it; without, it fades out.
    void ShowOrFade(const engine::Sprite* sprite);

    engine::Ref<engine::RectTransform> m_loadIconRect;
    engine::Ref<engine::Image> m_image;
    float m_time = 0;
    float m_timeLeft = 0;
    bool m_isLoading = false;
};

}  // namespace Morvane

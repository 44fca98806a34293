/*
 * Plays the cover as a coroutine that alternates between starting a cross-fade and waiting as long
 * as that fade lasts. Both public fades stop the running routine and start a new one, which holds
 * m_isFadingOut from its first step to its last. The callback runs between the two halves, when
 * the wait for the cover has ended.
 */
#include "widgets/fade_out.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Morvane {

namespace {

// Accepts null because the text is optional for plain fades.
void Conceal(engine::Graphic* graphic) {
    if (graphic == nullptr) return;
    graphic->object().SetActive(false);
    graphic->CrossFadeAlpha(0, 0, true);
}

/// Alpha 0 at once, then active.
void Reveal(engine::Graphic& graphic) {
    // Clearing the alpha first keeps a value left by an interrupted fade from showing on
    // activation.
    graphic.CrossFadeAlpha(0, 0, true);
    graphic.object().SetActive(true);
}

}  // namespace

void MVNFadeOut::Hide() {
    Conceal(m_fadeoutImage.get());
    Conceal(m_fadeoutMessageText.get());
}

void MVNFadeOut::FadeOut(Action action, float delay, float fadeDuration, float actionDuration) {
    // Two routines would drive the same image and flag, so the old one goes first.
    StopAllRoutines();
    StartRoutine(Fade(std::move(action), delay, fadeDuration, actionDuration));
}

void MVNFadeOut::FadeOutMessage(Action action, float delay, std::string message, float fadeDuration,
                                float messageShowDelay, float messageDuration) {
    StopAllRoutines();
    StartRoutine(FadeMessage(std::move(action), delay, std::move(message), fadeDuration, messageShowDelay,
                             messageDuration, m_messageHideDelay));
}

// With the default 0.4 s for both durations and no delay, the action runs at 0.4 s, uncovering
// starts at 0.8 s and the flag clears at 1.2 s.
engine::Routine MVNFadeOut::Fade(Action action, float delay, float fadeDuration, float actionDuration) {
    m_isFadingOut = true;
    co_await engine::Seconds(delay);
    Reveal(*m_fadeoutImage);
    m_fadeoutImage->CrossFadeAlpha(1, fadeDuration, true);
    co_await engine::Seconds(fadeDuration);
    if (action) action();
    co_await engine::Seconds(actionDuration);
    m_fadeoutImage->CrossFadeAlpha(0, fadeDuration, true);
    co_await engine::Seconds(fadeDuration);
    m_fadeoutImage->object().SetActive(false);
    m_isFadingOut = false;
}

engine::Routine MVNFadeOut::FadeMessage(Action action, float delay, std::string message, float fadeDuration,
                                        float messageShowDelay, float messageDuration,
                                        float messageHideDelay) {
    m_isFadingOut = true;
    co_await engine::Seconds(delay);
    m_fadeoutMessageText->text(std::move(message));
    Reveal(*m_fadeoutMessageText);
    Reveal(*m_fadeoutImage);
    m_fadeoutImage->CrossFadeAlpha(1, fadeDuration, true);
    co_await engine::Seconds(fadeDuration);
    // The text is already active but transparent; it appears only after the cover and this extra
    // pause.
    co_await engine::Seconds(messageShowDelay);
    m_fadeoutMessageText->CrossFadeAlpha(1, fadeDuration, true);
    co_await engine::Seconds(fadeDuration);
    if (action) action();
    co_await engine::Seconds(messageDuration);
    m_fadeoutMessageText->CrossFadeAlpha(0, fadeDuration, true);
    // One wait covers both the text's fade and the pause before the image starts to clear.
    co_await engine::Seconds(fadeDuration + messageHideDelay);
    m_fadeoutImage->CrossFadeAlpha(0, fadeDuration, true);
    co_await engine::Seconds(fadeDuration);
    m_fadeoutImage->object().SetActive(false);
    m_fadeoutMessageText->object().SetActive(false);
    m_isFadingOut = false;
}

}  // namespace Morvane

#pragma once
// A full-screen cover that fades in, runs a callback while the screen is covered and fades out again,
// optionally showing a message meanwhile. Its waits are game time, so a paused game holds the sequence at
// its current step; the fades themselves are the graphics' cross-fades in real time. A new fade stops the
// running one wherever it is and starts from the beginning.

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Morvane {

class MVNFadeOut : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::Image> m_fadeoutImage;
    /// Needed only by the message fades.
    engine::Ref<engine::Text> m_fadeoutMessageText;
    float m_fadeDuration = 0.4f;
    /// How long the plain fade stays covered after the callback.
    float m_actionDuration = 0.4f;
    float m_messageShowDelay = 0;
    float m_messageHideDelay = 0;
    /// How long the message stays after the callback.
    float m_messageDuration = 1;

    bool isFadingOut() const { return m_isFadingOut; }

    void Init() { Hide(); }
    /// Deactivates the image and the text, their alpha 0 at once.
    void Hide();
    /// After `delay`: covers, calls `action`, waits `actionDuration`, uncovers.
    void FadeOut(Action action, float delay, float fadeDuration, float actionDuration);
    void FadeOut(Action action, float delay) {
        FadeOut(std::move(action), delay, m_fadeDuration, m_actionDuration);
    }
    /// After `delay`: covers, shows the message, calls `action`, waits `messageDuration`, hides the message,
    /// uncovers.
    void FadeOutMessage(Action action, float delay, std::string message, float fadeDuration,
                        float messageShowDelay, float messageDuration);
    void FadeOutMessage(Action action, std::string message, float delay) {
        FadeOutMessage(std::move(action), delay, std::move(message), m_fadeDuration, m_messageShowDelay,
                       m_messageDuration);
    }

private:
    engine::Routine Fade(Action action, float delay, float fadeDuration, float actionDuration);
    engine::Routine FadeMessage(Action action, float delay, std::string message, float fadeDuration,
                                float messageShowDelay, float messageDuration, float messageHideDelay);

    bool m_isFadingOut = false;
};

}  // namespace Morvane

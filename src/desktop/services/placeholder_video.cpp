#include "desktop/services/placeholder_video.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace velmora::desktop {

using engine::Services::Answer;

void PlaceholderVideo::Init(std::string /*applicationKey*/) {
    if (_started) return;
    _started = true;
    Answer([this] { onAvailabilityChanged.Invoke(true); });
}

void PlaceholderVideo::Show(std::string placement) {
    if (!isAvailable()) {
        Answer([this] {
            onShowFailed.Invoke(_started ? "a video is already showing" : "videos are not started");
        });
        return;
    }
    _showing = true;
    _rewarded = false;
    _elapsed = 0;
    _placement = std::move(placement);
    engine::Log::Info("video: placeholder for {}", _placement);
    Answer([this] {
        onOpened.Invoke();
        onStarted.Invoke();
    });
}

void PlaceholderVideo::Poll() {
    if (!_showing || _rewarded || _paused) return;
    _elapsed += engine::Time::unscaledDeltaTime();
    if (_elapsed < kLength) return;
    // The reward is reported before the close, as a real network does.
    _rewarded = true;
    onEnded.Invoke();
    onRewarded.Invoke(_placement);
}

void PlaceholderVideo::Close() {
    if (!_showing) return;
    _showing = false;
    Answer([this] { onClosed.Invoke(); });
}

}  // namespace velmora::desktop

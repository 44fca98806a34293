#pragma once
// Rewarded videos on the desktop: a plainly labelled placeholder that runs for three seconds of real time
// and has a close button. Watched to the end, it reports ended and rewarded, and closed when the player
// closes it; closed early, it reports only closed. The card with its label, count and close button is
// drawn by the interface, which calls Close; until that card exists, a shown placeholder runs to its end
// and waits, unclosed.

#include <string>

#include "engine/services/rewarded_video.h"

namespace velmora::desktop {

class PlaceholderVideo : public engine::RewardedVideo {
public:
    static constexpr double kLength = 3;  ///< seconds

    void Init(std::string applicationKey) override;
    /// Started, and not showing one already.
    bool isAvailable() const override { return _started && !_showing; }
    void Show(std::string placement) override;
    /// The placeholder holds still while the application is in the background.
    void ApplicationPause(bool paused) override { _paused = paused; }
    /// Counts the shown placeholder on in real time.
    void Poll() override;

    /// The close button.
    void Close();
    bool showing() const { return _showing; }
    /// Seconds the shown placeholder has run.
    double elapsed() const { return _elapsed; }

private:
    bool _started = false;
    bool _showing = false;
    bool _rewarded = false;
    bool _paused = false;
    double _elapsed = 0;
    std::string _placement;
};

}  // namespace velmora::desktop

#pragma once
// Rewarded videos on the desktop: a plainly labelled placeholder that covers the screen for three seconds
// of real time (the game may stand still at a time scale of 0 meanwhile), with a countdown and a close
// button. Watched to the end, it reports ended and rewarded, and closed when the player closes it; closed
// early, it reports only closed. It holds still while the application is in the background.

#include <string>

#include "desktop/services/card.h"
#include "engine/services/rewarded_video.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace velmora::desktop {

class PlaceholderVideo : public engine::RewardedVideo {
public:
    static constexpr double kLength = 3;  ///< seconds

    void Init(std::string applicationKey) override;
    /// Started, and not showing one already.
    bool isAvailable() const override { return _started && !_showing; }
    void Show(std::string placement) override;
    void ApplicationPause(bool paused) override { _paused = paused; }
    /// Counts the shown placeholder on in real time and shows the count.
    void Poll() override;
    /// On the topmost card, the back key is the close button.
    bool Back() override;

    /// The close button.
    void Close();
    bool showing() const { return _showing; }
    /// Seconds the shown placeholder has run.
    double elapsed() const { return _elapsed; }

private:
    void Build();
    void ShowCount();

    bool _started = false;
    bool _showing = false;
    bool _rewarded = false;
    bool _paused = false;
    double _elapsed = 0;
    std::string _placement;
    Card _card;
    engine::Ref<engine::Image> _ring;
    engine::Ref<engine::Text> _count, _headline, _explanation;
    engine::Ref<engine::SceneObject> _back;
};

}  // namespace velmora::desktop

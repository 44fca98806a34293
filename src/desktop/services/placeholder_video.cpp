#include "desktop/services/placeholder_video.h"

#include <cmath>

#include "desktop/services/card_art.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace velmora::desktop {

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::TextAnchor;
using engine::Services::Answer;

namespace {

constexpr Color kBackdrop{0.07f, 0.09f, 0.2f, 1};
constexpr Color kTrack{1, 1, 1, 0.14f};
constexpr Color kReward{0.3f, 0.86f, 0.48f};
constexpr Color kExplanationInk{0.72f, 0.77f, 0.9f};
constexpr float kMargin = 32;
constexpr float kRingSize = 240;

/// `rect` at a point of its parent given by `anchor`, `size` big, `offset` from there.
RectTransform& Place(RectTransform& rect, engine::Vector2 anchor, engine::Vector2 size,
                     engine::Vector2 offset = {}) {
    rect.anchorMin(anchor);
    rect.anchorMax(anchor);
    // With the pivot on the anchor, the offset runs between matching corners: anchor {1, 1} with
    // offset {-32, -32} leaves the rect's top right corner 32 in from the parent's top and right
    // edges.
    rect.pivot(anchor);
    rect.sizeDelta(size);
    rect.anchoredPosition(offset);
    return rect;
}

/// `rect` across the screen, `kMargin` in from the sides, with its middle `y` above the screen's middle.
RectTransform& Across(RectTransform& rect, float y, float height) {
    rect.anchorMin({0, 0.5f});
    rect.anchorMax({1, 0.5f});
    // The anchors already span the full width, so the size is a correction to it: on a screen 720
    // wide, -64 leaves 656. The height has no such span and is given as it is.
    rect.sizeDelta({-2 * kMargin, height});
    rect.anchoredPosition({0, y});
    return rect;
}

}  // namespace

void PlaceholderVideo::Init(std::string /*applicationKey*/) {
    // A repeated Init changes nothing, so availability is announced once.
    if (_started) return;
    _started = true;
    Answer([this] { onAvailabilityChanged.Invoke(true); });
}

void PlaceholderVideo::Show(std::string placement) {
    // Refused before any state is touched, so a video that is already showing keeps its time and
    // its placement.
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
    Build();
    Answer([this] {
        onOpened.Invoke();
        onStarted.Invoke();
    });
}

void PlaceholderVideo::Poll() {
    if (!_showing) return;
    // If the card is gone while the video still runs, it is built anew; `_elapsed` and `_rewarded`
    // are left alone, so the count goes on from where it stood.
    if (!_card.isOpen()) Build();
    // Time stops counting once the reward is earned, which also keeps the reward to one for each
    // Show. While paused, the card is still refreshed below.
    if (!_rewarded && !_paused) {
        _elapsed += engine::Time::unscaledDeltaTime();
        if (_elapsed >= kLength) {
            // The reward is reported before the close, as a real network does.
            _rewarded = true;
            onEnded.Invoke();
            onRewarded.Invoke(_placement);
        }
    }
    ShowCount();
}

bool PlaceholderVideo::Back() {
    // A card lying above this one gets the back key first; false tells the caller that the key was
    // not used here.
    if (!_showing || !_card.onTop()) return false;
    Close();
    return true;
}

void PlaceholderVideo::Close() {
    if (!_showing) return;
    // Cleared before anything else, so a second Close returns at once and onClosed is answered
    // once for each showing. It also means isAvailable() is true again by the time the onClosed
    // handlers run, so one of them may show the next video.
    _showing = false;
    _card.Close();
    Answer([this] { onClosed.Invoke(); });
}

void PlaceholderVideo::Build() {
    _card = Card("Video placeholder", kBackdrop);
    RectTransform* screen = _card.screen();
    // Without a screen there is nothing to fill, and the element references are not renewed;
    // ShowCount looks at the card before it uses them.
    if (screen == nullptr) return;

    // The tag is 40 high and is lowered by half the height difference, which lines its middle up
    // with the close button's. Were the button 100 high, the tag would start 62 down, and both
    // middles would lie 82 below the top.
    RectTransform& tag = Place(Card::AddRect(*screen, "Tag"), {0, 1}, {360, 40},
                               {kMargin, -kMargin - (CardArt::kButtonHeight - 40) / 2});
    Card::AddText(tag, Card::Say("VIDEO PLACEHOLDER"), 28, Card::kGold, TextAnchor::MiddleLeft);

    RectTransform& close =
        Place(Card::AddRect(*screen, "Close"), {1, 1}, {128, CardArt::kButtonHeight}, {-kMargin, -kMargin});
    Text& cross = *Card::AddButton(close, {"×", [this] { Close(); }, false}).GetComponentInChildren<Text>();
    cross.fontSize(64);
    cross.resizeTextMaxSize(64);

    RectTransform& ring =
        Place(Card::AddRect(*screen, "Countdown"), {0.5f, 0.5f}, {kRingSize, kRingSize}, {0, 150});
    Image& track = ring.object().Add<Image>();
    track.sprite(CardArt::Get().ring());
    track.color = kTrack;
    // The ring is only decoration and takes no pointer input; the same goes for the sweep over it.
    track.raycastTarget = false;
    RectTransform& sweep = Card::AddRect(ring, "Sweep");
    // The sweep stretches over the whole track, so the coloured arc covers the faint ring exactly.
    sweep.anchorMin({0, 0});
    sweep.anchorMax({1, 1});
    sweep.sizeDelta({0, 0});
    Image& progress = sweep.object().Add<Image>();
    progress.sprite(CardArt::Get().ring());
    progress.type(Image::Type::Filled);
    progress.fillMethod(Image::FillMethod::Radial360);
    progress.fillOrigin(static_cast<int>(Image::Origin360::Top));
    progress.raycastTarget = false;
    _ring = &progress;
    // The count is a child of the sweep and so sits in the middle of the ring.
    _count = &Card::AddText(sweep, "", 112, Color::white(), TextAnchor::MiddleCenter);

    RectTransform& headline = Across(Card::AddRect(*screen, "Headline"), -40, 64);
    _headline = &Card::AddText(headline, "", 44, Color::white(), TextAnchor::MiddleCenter);
    _headline->resizeTextForBestFit(true);
    _headline->resizeTextMaxSize(44);
    RectTransform& explanation = Across(Card::AddRect(*screen, "Explanation"), -160, 150);
    _explanation = &Card::AddText(explanation, "", 30, kExplanationInk, TextAnchor::UpperCenter);
    _explanation->resizeTextForBestFit(true);
    _explanation->resizeTextMaxSize(30);

    // Once the reward is earned, a big button leads back to the game as well.
    RectTransform& back =
        Place(Card::AddRect(*screen, "Back"), {0.5f, 0}, {280, CardArt::kButtonHeight}, {0, kMargin});
    Card::AddButton(back, {Card::Say("CLOSE"), [this] { Close(); }});
    _back = &back.object();
    // Fills in the texts left empty above and hides the back button until the reward is earned, so
    // the card is right from its first frame and after a rebuild.
    ShowCount();
}

void PlaceholderVideo::ShowCount() {
    // Poll comes here right after its reward handlers, and one of those may have closed the card.
    if (!_card.isOpen()) return;
    // A long last frame can carry `_elapsed` past the length; the floor of 0 keeps the fill from
    // going negative.
    double left = std::max(0.0, kLength - _elapsed);
    _ring->fillAmount(static_cast<float>(left / kLength));
    _ring->color = Card::kGold;
    // The button is shown or hidden at each refresh, so it follows `_rewarded` and needs no step
    // of its own when the reward comes.
    _back->SetActive(_rewarded);
    if (_rewarded) {
        _ring->fillAmount(1);
        _ring->color = kReward;
        _count->text(Card::Say("DONE"));
        // Half the size of the digits, since a word has to fit inside the ring.
        _count->fontSize(56);
        _count->resizeTextForBestFit(true);
        _count->resizeTextMaxSize(56);
        _headline->text(Card::Say("Reward earned"));
        _explanation->text(Card::Say("Close the placeholder to go back to the game."));
        return;
    }
    // Rounded up, so the count starts at 3 and does not show 0 before the reward: after 1.2
    // seconds 1.8 are left, the ring is 0.6 full and the text reads 2.
    _count->text(std::to_string(static_cast<int>(std::ceil(left))));
    _headline->text(Card::Say("This stands in for a video"));
    _explanation->text(Card::Say(
        "A rewarded video would play here. Watch to the end for the reward, or close it now for none."));
}

}  // namespace velmora::desktop

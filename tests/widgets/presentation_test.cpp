/*
 * Checks three widgets that play out over time: a fading cover, a picture that waits for its
 * sprite and a burst of coins that pays out a reward. Each fixture builds its widget and assigns
 * the widget's parts while the scene is being made, then the tests advance frames and compare
 * alphas, angles, positions or recorded calls with a timeline. Setting the time scale to zero
 * separates what runs on real time from what waits for game time, so a test that pauses has to set
 * it back to one before it expects the waits to end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "widget_fixture.h"
#include "widgets/coin_burst.h"
#include "widgets/fade_out.h"
#include "widgets/loading_image.h"

using namespace engine;
using namespace Morvane;
using velmora::testing::Harness;
using velmora::testing::WidgetTest;

namespace {

/// A cover over the whole canvas with a message on it.
class FadeOut : public WidgetTest {
protected:
    void Boot() {
        WidgetTest::Boot([&](Scene& scene, RectTransform& rootRect) {
            fade = Make(scene, "Fade", rootRect).object().Add<MVNFadeOut>();
            cover = Make(scene, "Cover", rootRect, {0, 0}, {1, 1}, {}, {}).object().Add<Image>();
            cover->color = Color::black();
            message = Make(scene, "Message", cover->transform(), {0, 0}, {1, 1}, {}, {}).object().Add<Text>();
            fade->m_fadeoutImage = cover.get();
            fade->m_fadeoutMessageText = message.get();
        });
        fade->Init();
        // Taken after Init, so that recorded call times count from the moment the test takes over.
        started = Time::time();
    }
    /// Runs until `seconds` have passed since the fade began.
    void RunTo(double seconds) { game->Run(seconds - elapsed), elapsed = seconds; }
    // An inactive cover counts as alpha 0, so a hidden cover and a fully transparent one read the
    // same. The value is the renderer's, which moves during a fade.
    float coverAlpha() const { return cover->object().activeSelf() ? cover->rendererColor().a : 0; }
    float messageAlpha() const { return message->object().activeSelf() ? message->rendererColor().a : 0; }
    /// Writes down when it was called, in game time since the boot.
    MVNFadeOut::Action Note(const std::string& what) {
        return [this, what] { calls.push_back({what, Time::time() - started}); };
    }

    Ref<MVNFadeOut> fade;
    Ref<Image> cover;
    Ref<Text> message;
    struct Call {
        std::string what;
        double at;
    };
    std::vector<Call> calls;
    // The time RunTo has reached. Targets are absolute and must grow: RunTo(0.65) after
    // RunTo(0.45) runs 0.2 s. It goes on counting while the game is paused, unlike the times in
    // calls.
    double elapsed = 0;
    double started = 0;
};

}  // namespace

TEST_F(FadeOut, APlainFadeCoversRunsTheCallbackWhileCoveredAndUncovers) {
    Boot();
    EXPECT_FALSE(cover->object().activeSelf()) << "Init hides the cover";
    fade->FadeOut(Note("action"), 0.5f);
    EXPECT_TRUE(fade->isFadingOut());
    // A band for the alpha at one time. Equal bounds demand an exact value; the wide band from 0.2
    // to 0.8 only asks that a fade is under way, without fixing its curve.
    struct Moment {
        double at;
        float low, high;
        bool called;
    };
    // With a delay of 0.5 s the cover is still clear at 0.45, part way in at 0.65 and full by 1.0,
    // when the callback has run. It stays full at 1.25, is part way out at 1.53 and is gone at
    // 1.8.
    for (Moment m : {Moment{0.45, 0, 0, false}, Moment{0.65, 0.2f, 0.8f, false}, Moment{1.0, 1, 1, true},
                     Moment{1.25, 1, 1, true}, Moment{1.53, 0.2f, 0.8f, true}, Moment{1.8, 0, 0, true}}) {
        RunTo(m.at);
        EXPECT_GE(coverAlpha(), m.low) << m.at;
        EXPECT_LE(coverAlpha(), m.high) << m.at;
        EXPECT_EQ(calls.size(), m.called ? 1u : 0u) << m.at;
    }
    EXPECT_NEAR(calls[0].at, 0.9, 0.05) << "0.4 s after the delay, once covered";
    EXPECT_FALSE(cover->object().activeSelf());
    EXPECT_FALSE(fade->isFadingOut());
}

TEST_F(FadeOut, AMessageFadeShowsTheMessageForASecondAfterTheCallbackBeforeUncovering) {
    Boot();
    fade->FadeOutMessage(Note("saved"), "Saved", 0);
    // Both alphas are sampled after the same frame, which lets the loop below compare them with
    // each other.
    std::vector<std::pair<float, float>> seen;  // cover, message
    while (elapsed < 3) {
        RunTo(elapsed + Harness::kFrame);
        seen.push_back({coverAlpha(), messageAlpha()});
    }
    EXPECT_EQ(message->text(), "Saved");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0].at, 0.82, 0.05) << "covered, then the message faded in";
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Sample i was taken after i + 1 frames, so the first one belongs to one frame's time and
        // not to zero.
        double at = static_cast<double>(i + 1) * Harness::kFrame;
        // The 0.02 s at either end leaves out frames on the boundary. For a call at 0.82 the
        // message must be opaque from 0.84 to 1.80.
        if (at > calls[0].at + 0.02 && at < calls[0].at + 0.98) {
            EXPECT_EQ(seen[i].second, 1) << at;
        }
        if (seen[i].second > 0) {
            EXPECT_EQ(seen[i].first, 1) << "the message shows on a full cover, " << at;
        }
    }
    EXPECT_FALSE(message->object().activeSelf());
    EXPECT_FALSE(cover->object().activeSelf());
}

TEST_F(FadeOut, ANewFadeStopsTheRunningOneAndAPausedGameHoldsTheSteps) {
    Boot();
    fade->FadeOut(Note("first"), 0);
    RunTo(0.2);
    // Starts while the first fade is still covering, before its callback is due at about 0.4 s.
    // Only the second callback may run from here on.
    fade->FadeOut(Note("second"), 0);
    RunTo(0.3);
    Time::timeScale(0);
    // In these 1.2 s of real time no game time passes, so the cover fills up but the callback
    // stays pending.
    RunTo(1.5);
    EXPECT_EQ(coverAlpha(), 1) << "the cross-fade runs on real time";
    EXPECT_TRUE(calls.empty()) << "the waits run on game time";
    Time::timeScale(1);
    // Gives 0.5 s of game time. The second fade had used about 0.1 s of its 0.4 s before the
    // pause, so the callback fits in.
    RunTo(2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].what, "second");
}

namespace {

// An image source under the test's control: sprite() answers null until loaded is set, and the
// test raises the event itself.
struct Provider : ILoadableImage {
    const Sprite* loaded = nullptr;
    Event<const Sprite*> loadedEvent;
    const Sprite* sprite() const override { return loaded; }
    Event<const Sprite*>& onSpriteLoaded() override { return loadedEvent; }
};

class LoadingImage : public WidgetTest {
protected:
    // The loader sits on the same object as the picture, with the icon as a child. No loading
    // sprite is assigned, which is why the picture fades out during a wait.
    void Boot() {
        WidgetTest::Boot([&](Scene& scene, RectTransform& rootRect) {
            RectTransform& rect =
                Make(scene, "Picture", rootRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200});
            picture = rect.object().Add<Image>();
            icon = Make(scene, "Icon", rect, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {40, 40}).object().Add<Image>();
            loader = rect.object().Add<MVNLoadingImage>();
            loader->m_loadIcon = icon.get();
            loader->m_failedSprite = failed.get();
        });
    }
    float iconAngle() const { return icon->transform().localEulerAngles().z; }

    // Declared ahead of the sprites because their initialisers take its address.
    Texture2D texture{2, 2};
    std::unique_ptr<Sprite> photo = Sprite::Create(&texture, Rect(0, 0, 2, 2), {1, 1});
    std::unique_ptr<Sprite> failed = Sprite::Create(&texture, Rect(0, 0, 1, 1), {0, 0});
    Ref<Image> picture, icon;
    Ref<MVNLoadingImage> loader;
};

}  // namespace

TEST_F(LoadingImage, WhileWaitingTheIconTurnsInStepsAndTheSpriteEndsTheWait) {
    Boot();
    Provider provider;
    loader->SetImage(provider);
    EXPECT_TRUE(loader->isLoading());
    // 25 steps a second at most one a frame: at 60 frames a second the accumulator reaches 1 every third.
    for (int frame = 1; frame <= 9; ++frame) {
        Step();
        // The product and the remainder are worked out before the subtraction: frames 1 and 2 give
        // 360, frame 3 gives 315 and frame 9 gives 225. The rest above 1 is not carried over; if
        // it were, the second step would come at frame 5 instead of 6.
        float expected = static_cast<float>(360 - 45 * (frame / 3) % 360);
        // Both sides are reduced because 360 and 0 are the same angle.
        EXPECT_NEAR(std::fmod(iconAngle(), 360.0f), std::fmod(expected, 360.0f), 1e-3f) << frame;
    }
    game->Run(0.6);
    EXPECT_EQ(icon->rendererColor().a, 1);
    EXPECT_EQ(picture->rendererColor().a, 0) << "without a loading sprite the image fades out";

    // Set before the event is raised, so that asking the provider and listening to it give the
    // same sprite.
    provider.loaded = photo.get();
    provider.loadedEvent.Invoke(photo.get());
    EXPECT_FALSE(loader->isLoading());
    EXPECT_EQ(picture->sprite(), photo.get());
    float angle = iconAngle();
    game->Run(0.6);
    EXPECT_EQ(iconAngle(), angle) << "the icon stops turning";
    EXPECT_EQ(icon->rendererColor().a, 0);
    EXPECT_EQ(picture->rendererColor().a, 1);

    Provider ready;
    ready.loaded = failed.get();
    loader->SetImage(ready);
    EXPECT_FALSE(loader->isLoading()) << "a sprite already there is shown at once";
    EXPECT_EQ(picture->sprite(), failed.get());
}

TEST_F(LoadingImage, ItGivesUpAfterTheTimeOutOfGameTimeAndStillTakesALateSprite) {
    Boot();
    loader->timeOutSeconds(1);
    // Asking for the callback already begins the wait, without a provider. The time-out is set
    // first so that it applies to this wait.
    engine::Callback<const Sprite*> deliver = loader->OnImageLoaded();
    Time::timeScale(0);
    game->Run(2);
    EXPECT_TRUE(loader->isLoading()) << "paused, the time-out waits";
    Time::timeScale(1);
    game->Run(1.1);
    EXPECT_FALSE(loader->isLoading());
    game->Run(0.6);
    EXPECT_EQ(picture->sprite(), failed.get());
    EXPECT_EQ(picture->rendererColor().a, 1) << "the failed sprite shows, though the image had faded out";
    EXPECT_EQ(icon->rendererColor().a, 0);
    // The callback stays usable after the time-out, and its sprite replaces the failed one.
    deliver(photo.get());
    EXPECT_EQ(picture->sprite(), photo.get());
}

namespace {

/// A full-canvas burst with 20 x 20 coins flying from the middle to the top right corner.
class CoinBurst : public WidgetTest {
protected:
    void Boot() {
        WidgetTest::Boot([&](Scene& scene, RectTransform& rootRect) {
            RectTransform& rect = Make(scene, "Burst", rootRect, {0, 0}, {1, 1}, {}, {});
            burst = rect.object().Add<MVNCoinBurst>();
            RectTransform& coin = Make(scene, "Coin", rect, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {20, 20});
            coin.object().Add<Image>().color = Color(1, 0.8f, 0.1f, 1);
            RectTransform& counter = Make(scene, "Counter", rect, {1, 1}, {1, 1}, {-40, -40}, {60, 40});
            burst->m_coinTemplate = &coin;
            burst->m_coinDestinationRect = &counter;
            burst->m_startBurstDuration = {0.2f, 0.3f};
        });
        burst->Init();
    }
    // Starts at the middle of the 576 x 1024 canvas. The setter logs each value and stores it in
    // amount, which the getter hands back, so a later burst builds on the earlier result.
    void Burst(int coins, int reward) {
        burst->Burst(
            coins, {288, 512, 0}, reward, [this](int value) { writes.push_back(amount = value); },
            [this] { return amount; });
    }
    int activeCoins() const {
        int active = 0;
        for (const MVNCoinBurst::Coin& coin : burst->coins())
            active += coin.rect->object().activeSelf() ? 1 : 0;
        return active;
    }

    Ref<MVNCoinBurst> burst;
    int amount = 100;
    std::vector<int> writes;
};

}  // namespace

TEST_F(CoinBurst, EachArrivingCoinAddsItsShareAndTheLastFrameWritesTheWholeReward) {
    Boot();
    EXPECT_EQ(activeCoins(), 0);
    Burst(10, 25);
    EXPECT_EQ(activeCoins(), 10);
    // If this were not ignored, its reward of 1000 would show in the totals below.
    Burst(3, 1000);  // ignored while bursting
    game->Run(3);
    EXPECT_FALSE(burst->isBursting());
    ASSERT_EQ(writes.size(), 11u);
    // The share is a whole number, 25 / 10 = 2, so ten arrivals write 102 to 120. The eleventh
    // write brings the 5 left over and ends at 125.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(writes[static_cast<std::size_t>(i)], 100 + 2 * (i + 1));
    EXPECT_EQ(writes.back(), 125);
    EXPECT_EQ(activeCoins(), 0);
}

TEST_F(CoinBurst, ThePoolLimitsTheCoinsNoCoinsWriteAtOnceAndAPauseHoldsThem) {
    Boot();
    // Asks for more coins than the pool of 10 holds. The reward does not shrink with them: the
    // last write is still 100 + 30.
    Burst(15, 30);
    EXPECT_EQ(activeCoins(), 10);
    Time::timeScale(0);
    // Recorded with the time scale already at zero, so the positions must match exactly after a
    // second of real time.
    std::vector<Vector3> before;
    for (const MVNCoinBurst::Coin& coin : burst->coins()) before.push_back(coin.rect->position());
    game->Run(1);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(burst->coins()[i].rect->position(), before[i]);
    Time::timeScale(1);
    game->Run(3);
    EXPECT_EQ(writes.back(), 130);

    writes.clear();
    // With no coin to wait for, the whole reward is written within a frame, on top of the 130
    // reached before: 137.
    Burst(0, 7);
    Step();
    EXPECT_EQ(writes, std::vector<int>{137});
    EXPECT_FALSE(burst->isBursting());
}

#include <memory>

#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/coins/coin_animator.h"
#include "meta/coins/coins_ui.h"
#include "meta/screens/ui_manager.h"
#include "world/screens/menu_parts.h"
#include "world/screens/play_screens.h"
#include "world/ui_kit.h"

namespace velmora::world {

namespace {

using namespace kit;

constexpr engine::Vector2 kCounterSize{200, 72};
constexpr float kCounterIcon = 60;
constexpr float kInterfaceCoin = 56;  ///< a burst's coin before the burst halves it
constexpr float kPopScale = 1.25f;
constexpr float kPopTime = 0.18f;

/// The counter's pop as a coin lands: a quick swell and back.
std::shared_ptr<engine::AnimationClip> PopClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    for (auto axis : {engine::AnimatedProperty::ScaleX, engine::AnimatedProperty::ScaleY}) {
        engine::AnimationCurve curve;
        curve.AddKey(0, 1);
        curve.AddKey(kPopTime * 0.4f, kPopScale);
        curve.AddKey(kPopTime, 1);
        clip->SetCurve("", axis, curve);
    }
    return clip;
}

}  // namespace

engine::RectTransform& InterfaceCoin(engine::Transform& parent) {
    engine::Image& coin =
        IconImage(parent, "Coin", "coin", At(Anchor::kCentre, {0, 0}, {kInterfaceCoin, kInterfaceCoin}));
    coin.object().SetActive(false);
    return coin.rectTransform();
}

engine::AnimationCurve CoinFlightCurve() {
    return engine::AnimationCurve({{0, 0, 0, 0.3f}, {1, 1, 2.4f, 0}});
}

engine::RectTransform& CounterIcon(World& world) {
    return world.ui->_coins->coinIcon->rectTransform();
}

void BuildCoinCounter(World& world) {
    engine::RectTransform& canvas = *world.menuLayer;
    // The readout, in the screen's top row, over the level bar: a pill with the coin at its right end and the
    // amount left of it.
    engine::RectTransform& counter =
        Rect(canvas, "CoinCounter", At(Anchor::kTopRight, {-kMargin, -kMargin}, kCounterSize));
    Pill(counter, "Backing", Fill());
    screens::SeeThroughOverFlight(counter);
    engine::Image& icon =
        IconImage(counter, "Icon", "coin", At(Anchor::kRight, {-4, 0}, {kCounterIcon, kCounterIcon}));
    engine::Text& amount =
        Label(counter, "Amount", "0000",
              {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-(kCounterIcon - 8) / 2, 0}, {-kCounterIcon - 32, -12}},
              {Type::kHeading, Palette::kWhite});
    auto& coins = counter.object().Add<CoinsUI>();
    coins.coinIcon = icon;
    coins.amountLabel = amount;
    auto& pop = counter.object().Add<engine::Animation>();
    pop.clip = PopClip();
    pop.playAutomatically = false;
    coins.anim = pop;

    // Bursts start at the screen's centre and fly into the icon.
    engine::RectTransform& from = Rect(canvas, "CoinAnimator", At(Anchor::kCentre, {0, 0}, {10, 10}));
    auto& animator = from.object().Add<CoinAnimator>();
    animator.coinIcon = icon.rectTransform();
    animator.coinTemplate = InterfaceCoin(from);
    animator.coinCurve = CoinFlightCurve();

    world.ui->_coins = coins;
    world.ui->_coinAnimator = animator;
}

}  // namespace velmora::world

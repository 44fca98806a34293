/*
 * Animates coins from one point to another and moves the balance one share at a time as they land.
 * Burst records what it owes in a Debt, which lives in the coroutine's frame and is listed in a
 * registry shared by all bursts. The Debt's destructor or SettleAll pays whatever has not landed,
 * so the payment does not hang on the animation finishing. MakeCoins sizes the arrays that Burst
 * indexes; they belong to the object, so it should run one burst at a time and not remake its
 * coins meanwhile.
 */
#include "meta/coins/coin_burst.h"

#include <algorithm>
#include <functional>

#include "core/effects/audio_manager.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "game_utility/collider_utility.h"
#include "meta/coins/coin_manager.h"

namespace velmora {

/// What a running burst still has to move: each landing coin moves one share, and whatever is left when
/// the burst ends early (its routine destroyed, or settled as the game quits) moves at once.
struct CoinBurst::Debt {
    int share;
    int sign;
    int left;
    std::function<void()> onChange;

    Debt(int shareValue, int signValue, int count, std::function<void()> callback)
        : share(shareValue), sign(signValue), left(count), onChange(std::move(callback)) {
        Registry().push_back(this);
    }
    // The registry holds plain pointers, so a Debt must stay at one address and cannot be copied.
    Debt(const Debt&) = delete;
    ~Debt() {
        // Settling can run the callback, which must therefore not throw, as an exception leaving a
        // destructor ends the program.
        Settle();
        std::erase(Registry(), this);
    }

    void Land() { Move(1); }
    void Settle() { Move(left); }

    /// Every debt leaves it when its routine's frame goes, and the scene ends every routine at shutdown,
    /// so it is empty between boots.
    static std::vector<Debt*>& Registry() {
        static std::vector<Debt*> debts;
        return debts;
    }

private:
    void Move(int coinCount) {
        // A settled debt has nothing left, so coins that land after SettleAll, and the destructor,
        // move nothing more.
        if (left <= 0 || coinCount <= 0) return;
        // Lowered before the calls below, so a settle made from within them cannot pay for the
        // same coins again.
        left -= coinCount;
        // Widened before multiplying, so the product is not worked out in int. With a share of 5,
        // a sign of -1 and 4 coins left, settling changes the balance by -20.
        CoinManager::Change(static_cast<long long>(sign) * share * coinCount);
        if (onChange) onChange();
    }
};

namespace {

void Place(const engine::Ref<engine::RectTransform>& coin, engine::Vector3 position) {
    if (coin) coin->position(position);
}

engine::Vector3 PositionOf(const engine::Ref<engine::RectTransform>& coin) {
    return coin ? coin->position() : engine::Vector3();
}

}  // namespace

void CoinBurst::MakeCoins(engine::Transform& parent) {
    coins.clear();
    for (int i = 0; i < cointCount && coinTemplate; ++i) {
        engine::SceneObject& copy = engine::Scene::current().Instantiate(coinTemplate->object(), &parent);
        copy.SetActive(false);
        copy.transform().localScale(engine::Vector3(kCoinScale, kCoinScale, kCoinScale));
        // The entry is null if the copy has no RectTransform; Burst still counts it, and its share
        // is still paid.
        coins.emplace_back(dynamic_cast<engine::RectTransform*>(&copy.transform()));
    }
    coinPositions.assign(coins.size(), engine::Vector2());
    coinTimers.assign(coins.size(), 0.0f);
    coinSpeeds.assign(coins.size(), 0.0f);
}

// flight is taken by value, so the coroutine keeps its own copy across the waits.
engine::Routine CoinBurst::Burst(Flight flight) {
    const int count = static_cast<int>(coins.size());
    if (count == 0) {
        // No coins to fly: the amount moves at once, whole.
        Debt whole(flight.total, flight.sign, 1, flight.onCoinLanded);
        co_return;
    }
    // Made before the first wait, so Owing already reports the amount while the coins have yet to
    // appear. A total of 50 over 10 coins gives shares of 5.
    Debt debt(flight.total / count, flight.sign, count, flight.onCoinLanded);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayCoinEffect();
    co_await engine::NextFrame();

    for (int i = 0; i < count; ++i) {
        const engine::Vector2 offset = ColliderUtility::RandomVector2(kSpreadMin, flight.spread);
        coinPositions[i] = engine::Vector2(flight.from.x + offset.x, flight.from.y + offset.y);
        coinTimers[i] = 0;
        coinSpeeds[i] = static_cast<float>(engine::Random::Range(kSpeedMin, kSpeedMax + 1));
        if (coins[i]) coins[i]->object().SetActive(true);
        Place(coins[i], flight.from);
    }

    for (float t = 0; t < 1;) {
        t += kBurstRate * engine::Time::deltaTime();
        for (int i = 0; i < count; ++i) {
            const engine::Vector3 target(coinPositions[i].x, coinPositions[i].y, flight.from.z);
            // Each step blends from the coin's present place, and t capped at 1 puts it on its
            // target in the last pass.
            Place(coins[i], engine::Vector3::Lerp(PositionOf(coins[i]), target, std::min(t, 1.0f)));
        }
        co_await engine::NextFrame();
    }

    for (int i = 0; i < count; ++i) {
        // Coins fly one at a time; the next waits where it spread to until this one has landed. A
        // speed of 4 takes about a quarter of a second.
        while (coinTimers[i] < 1) {
            coinTimers[i] += engine::Time::deltaTime() * coinSpeeds[i];
            Place(coins[i],
                  engine::Vector3::Lerp(PositionOf(coins[i]), flight.to, coinCurve.Evaluate(coinTimers[i])));
            co_await engine::NextFrame();
        }
        if (coins[i]) coins[i]->object().SetActive(false);
        debt.Land();
        co_await engine::NextFrame();
    }
}

void CoinBurst::SettleAll() {
    // Settling calls the owners' label updates, which cannot start bursts; copy all the same.
    const std::vector<Debt*> debts = Debt::Registry();
    for (Debt* debt : debts) debt->Settle();
}

bool CoinBurst::Owing() {
    const auto& debts = Debt::Registry();
    // Being listed is not enough, as a settled debt stays in the registry until its burst ends.
    return std::any_of(debts.begin(), debts.end(), [](const Debt* d) { return d->left > 0; });
}

bool CoinBurst::TakingAway() {
    const auto& debts = Debt::Registry();
    return std::any_of(debts.begin(), debts.end(), [](const Debt* d) { return d->sign < 0 && d->left > 0; });
}

}  // namespace velmora

/*
 * Places field coins at random moments of a run and keeps the coin balance directly in the loaded
 * save. Update alternates between two states: with no time set it draws one, and once that time
 * has passed it takes a coin from the pool, puts it on a point of the ring and clears the time.
 * Start has to build the ring before the first coin can be placed. A collected coin comes back
 * through a static event to OnCoinPickedUp, which takes it off the active list, adds one to the
 * balance and refreshes the counter.
 */
#include "meta/coins/coin_manager.h"

#include <algorithm>
#include <climits>

#include "core/effects/audio_manager.h"
#include "core/field/camera_controller.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "core/save/save_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/bounds.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game_utility/extension_methods.h"
#include "meta/coins/coin_burst.h"
#include "meta/coins/coins_ui.h"
#include "meta/screens/ui_manager.h"

namespace velmora {

namespace {

constexpr float kDelaySpread = 0.5f;  ///< the next coin comes after 0.5 to 1.5 times the mean

// Initialising this constant registers the handler, once for the program. The event and the fly
// position are static, so they outlive each manager and need a reset of their own.
const bool kResetAtShutdown = [] {
    engine::Loop::AtShutdown([] {
        CoinManager::CoinFlyPos = engine::Vector3();
        Coin::OnCoinPickedUp.RemoveAllListeners();
    });
    return true;
}();

void ShowBalance() {
    if (CoinsUI* counter = UIManager::Coins()) counter->SetAmount(CoinManager::Amount());
}

}  // namespace

int CoinManager::Amount() {
    return SaveManager::LoadedSave().coins;
}

void CoinManager::Amount(int value) {
    SaveManager::LoadedSave().coins = value;
}

void CoinManager::Change(long long delta) {
    // The sum is formed in 64 bits, so a balance at the limit is clamped instead of overflowing an
    // int: 2147483647 plus 1 stays 2147483647.
    const long long sum = static_cast<long long>(Amount()) + delta;
    Amount(static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

void CoinManager::PickUpAllActiveCoins() {
    // The loop walks a copy, because OnCoinPickedUp erases from activeCoins and would invalidate
    // the iterators if a pick-up were reported during the loop.
    const std::vector<engine::Ref<Coin>> coins = activeCoins;
    for (const engine::Ref<Coin>& coin : coins) {
        if (coin) coin->PickUp();
    }
}

void CoinManager::HideAllCoins() {
    for (const engine::Ref<Coin>& coin : activeCoins) {
        if (coin) coin->ReturnToPool();
    }
    activeCoins.clear();
    // With the pending time dropped too, the next active update draws a fresh delay instead of
    // placing a coin by an old time.
    coinAvailableAt.reset();
}

std::deque<engine::Vector3> CoinManager::GenerateSpawnPoints() const {
    const engine::Bounds field = CameraController::GameBounds();
    const engine::Vector3 min = field.min();
    const engine::Vector3 max = field.max();
    const engine::BoxCollider* excluded = dontSpawnCoinsIn.get();
    std::vector<engine::Vector3> points;
    // For a field from x = 0 to 200 the columns start at 30, 70, 110 and 150, as 190 is past the
    // limit of 170. The shift of at most 10 keeps neighbouring columns at least 30 apart.
    for (float x = min.x + kGridMargin; x < max.x - kGridMargin; x += kGridStep) {
        for (float z = min.z + kGridMargin; z < max.z - kGridTopMargin; z += kGridStep) {
            const float rx = engine::Random::Range(0.0f, kGridJitter);
            const float rz = engine::Random::Range(0.0f, kGridJitter);
            const engine::Vector3 candidate(x + rx, coinSpawnY, z + rz);
            // The shifted point is tested at the height coinSpawnY, so the box excludes points
            // only if it spans that height.
            if (excluded != nullptr && excluded->bounds().Contains(candidate)) continue;
            points.push_back(candidate);
        }
    }
    Shuffle(points);
    return std::deque<engine::Vector3>(points.begin(), points.end());
}

void CoinManager::OnCoinPickedUp(Coin& coin) {
    std::erase_if(activeCoins, [&](const engine::Ref<Coin>& c) { return c.get() == &coin; });
    Change(1);
    ShowBalance();
    if (auto* source = coin.GetComponent<engine::AudioSource>()) {
        source->clip = AudioManager::GetAudioClipByName("coin");
        if (AudioManager::IsEffectsOn()) source->Play();
    }
}

void CoinManager::Awake() {
    (void)kResetAtShutdown;
    pool.Init(&transform());
    // At most maxCoins lie on the field, so a coin that appears never grows the list mid-flight.
    activeCoins.reserve(static_cast<std::size_t>(std::max(maxCoins, 0)));
}

void CoinManager::Start() {
    spawnPoints = GenerateSpawnPoints();
    if (CameraController* camera = GameManager::CamController()) CoinFlyPos = camera->GetCoinSpot();
    ShowBalance();
}

void CoinManager::OnEnable() {
    Coin::OnCoinPickedUp.AddListener(this, &CoinManager::OnCoinPickedUp);
}

void CoinManager::OnDisable() {
    Coin::OnCoinPickedUp.RemoveListener(this, &CoinManager::OnCoinPickedUp);
}

void CoinManager::Update() {
    MissionController* run = MissionController::Instance();
    if (run == nullptr || !run->enabled()) return;
    const float now = static_cast<float>(engine::Time::time());
    if (coinAvailableAt) {
        // The ring is checked before a coin is picked, so that no coin leaves the pool without a
        // place and front() is never called on an empty list.
        if (now <= *coinAvailableAt || spawnPoints.empty()) return;
        Coin& coin = pool.Pick();
        // The ring turns in place: pushing and popping its ends would take and free the list's blocks as
        // it goes round.
        const auto turn = [this] {
            std::rotate(spawnPoints.begin(), spawnPoints.begin() + 1, spawnPoints.end());
        };
        // The used point goes to the back. From A B C D the coin takes A and leaves B C D A; a
        // skip turns that into C D A B, so the next coin lands on C.
        const engine::Vector3 point = spawnPoints.front();
        turn();
        // One more point is skipped with even odds, never more.
        for (int skipped = 0; engine::Random::Range(0, 2) > skipped; ++skipped) turn();
        coin.Appear(point);
        coinAvailableAt.reset();
        activeCoins.emplace_back(coin);
    } else if (static_cast<int>(activeCoins.size()) < maxCoins) {
        // A mean of 10 gives a delay between 5 and 15 seconds. The limit is checked when the time
        // is drawn, not at placing, which is enough because only one coin is pending at a time.
        const float mean = static_cast<float>(averageCoinDelta);
        coinAvailableAt = now + engine::Random::Range((1 - kDelaySpread) * mean, (1 + kDelaySpread) * mean);
    }
}

void CoinManager::OnApplicationQuit() {
    if (!CoinBurst::Owing()) return;
    CoinBurst::SettleAll();
    // Saving comes after settling, or the coins just moved would be missing from the save.
    SaveManager::SaveCurrentLoadedSave();
}

}  // namespace velmora

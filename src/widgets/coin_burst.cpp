#include "widgets/coin_burst.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

namespace Morvane {

using engine::Vector3;

void MVNCoinBurst::Init(MVNCanvas* canvas) {
    if (m_initialized) return;
    MVNScreen::Init(canvas);
    engine::RectTransform* original = m_coinTemplate.get();
    if (original == nullptr) return;
    for (int i = 0; i < m_coinPoolSize; ++i) {
        engine::SceneObject& copy = engine::Instantiate(original->object(), &transform());
        copy.SetActive(false);
        Coin coin;
        coin.rect = dynamic_cast<engine::RectTransform*>(&copy.transform());
        m_coinPool.push_back(coin);
    }
    original->object().SetActive(false);
}

void MVNCoinBurst::Burst(int coinCount, Vector3 coinStartPoint, int reward, CoinSetter coinSetter,
                         CoinGetter coinGetter) {
    if (m_isBursting) return;
    m_setter = std::move(coinSetter);
    m_getter = std::move(coinGetter);
    m_isBursting = true;
    m_currentReward = reward;
    m_currentTargetCoinAmount = m_getter() + reward;
    // Never more coins than the pool holds, whatever its setting says.
    int count = std::clamp(coinCount, 0, std::min(m_coinPoolSize, static_cast<int>(m_coinPool.size())));
    m_currentCoinCount = count;
    for (int i = 0; i < count; ++i) {
        Coin& coin = m_coinPool[static_cast<std::size_t>(i)];
        coin.rect->object().SetActive(true);
        coin.rect->position(coinStartPoint);
        coin.speed = m_speedRange.Get();
        coin.isActive = true;
        float x = m_startBurstVeliocity.Get();
        float y = m_startBurstVeliocity.Get();
        coin.velocity = Vector3(x, y, 0);
        coin.damp = m_startDamp.Get();
        coin.startBurstEnded = false;
        coin.startBurstDuration = m_startBurstDuration.Get();
    }
}

bool MVNCoinBurst::Step(Coin& coin, float dt, Vector3 destination) {
    engine::RectTransform& rect = *coin.rect;
    if (!coin.startBurstEnded) {
        rect.position(rect.position() + coin.velocity * dt);
        coin.velocity = Vector3::Lerp(coin.velocity, Vector3::zero(), dt * coin.damp);
        coin.startBurstDuration -= dt;
        if (coin.startBurstDuration <= 0) coin.startBurstEnded = true;
    }
    if (coin.startBurstEnded) rect.position(Vector3::Lerp(rect.position(), destination, dt * coin.speed));
    return (rect.position() - destination).sqrMagnitude() < 1;
}

void MVNCoinBurst::Update() {
    if (!m_isBursting) return;
    const float dt = engine::Time::deltaTime();
    const Vector3 destination = m_coinDestinationRect->position();
    bool anyActive = false;
    for (Coin& coin : m_coinPool) {
        if (!coin.isActive || !coin.rect) continue;
        anyActive = true;
        if (!Step(coin, dt, destination)) continue;
        coin.rect->object().SetActive(false);
        coin.isActive = false;
        m_setter(m_getter() + m_currentReward / m_currentCoinCount);
    }
    if (anyActive) return;
    m_setter(m_currentTargetCoinAmount);
    m_isBursting = false;
}

}  // namespace Morvane

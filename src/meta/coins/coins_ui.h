#pragma once
// The coin counter.

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

/// Every part that pays or takes coins updates it itself.
class CoinsUI : public engine::Component {
public:
    engine::Ref<engine::Image> coinIcon;
    engine::Ref<engine::Text> amountLabel;
    engine::Ref<engine::Animation> anim;

    void SetAmount(int amount);  ///< "0000": 7 shows as 0007
    void PopUI();                ///< a heavy pulse and the pop animation
    engine::RectTransform* GetCoinFlyRect() const;

    void Awake() override;
};

}  // namespace velmora

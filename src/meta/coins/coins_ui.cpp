/*
 * Shows the balance on a label and plays the counter's pop, passing over a label, icon or
 * animation that is absent.
 */
#include "meta/coins/coins_ui.h"

#include "core/game_manager.h"
#include "engine/base/format.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace velmora {

void CoinsUI::SetAmount(int amount) {
    if (amountLabel) amountLabel->text(engine::FormatNumber(amount, "0000"));
}

void CoinsUI::PopUI() {
    GameManager::HaptickHeavy();
    if (anim) anim->Play();
}

// The result is null without an icon, so a caller has to check it before flying coins there.
engine::RectTransform* CoinsUI::GetCoinFlyRect() const {
    return coinIcon ? &coinIcon->rectTransform() : nullptr;
}

void CoinsUI::Awake() {
    anim = GetComponent<engine::Animation>();
}

}  // namespace velmora

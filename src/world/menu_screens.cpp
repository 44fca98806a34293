#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "meta/coins/coin_animator.h"
#include "meta/coins/coins_ui.h"
#include "meta/screens/ui_manager.h"
#include "world/screens/menu_parts.h"
#include "world/world.h"

namespace velmora::world {

void BuildMenuScreens(World& world) {
    BuildCarousel(world);
    BuildFieldCoins(world);
    BuildCoinCounter(world);
    BuildStartMenu(world);
    BuildGameOverScreen(world);
    BuildDailyReward(world);
    BuildSharePanel(world);
    // The counter and its flying coins stay over every screen but the daily reward, which comes to the
    // front when it opens and shows the balance itself.
    world.ui->_coins->transform().SetAsLastSibling();
    world.ui->_coinAnimator->transform().SetAsLastSibling();
}

}  // namespace velmora::world

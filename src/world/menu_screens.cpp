#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "meta/coins/coin_animator.h"
#include "meta/coins/coins_ui.h"
#include "meta/screens/daily_reward.h"
#include "meta/screens/share_panel.h"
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
    // The counter stands over the start menu and the game-over screen, and under the panels that open over
    // them, whose shade dims it with the rest (the daily reward shows the balance itself). Its flying coins
    // pass over everything.
    world.ui->_coins->transform().SetAsLastSibling();
    world.ui->_dailyRewardUI->transform().SetAsLastSibling();
    world.ui->_sharePanel->transform().SetAsLastSibling();
    world.ui->_coinAnimator->transform().SetAsLastSibling();
}

}  // namespace velmora::world

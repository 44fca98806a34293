#pragma once
// The parts of the menu screens, each built in a file of its own and run in this order by BuildMenuScreens,
// and the few pieces they share.

#include "engine/base/animation_curve.h"
#include "world/world.h"

namespace engine {
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

namespace velmora {
class RhombButton;
}

namespace velmora::world {

/// The 3D character carousel: its row of cells in front of the main camera and the camera drawing it.
void BuildCarousel(World& world);
/// The height of the carousel's row on screen, as a share of the screen's height from the bottom: over the
/// craft waiting between runs. The start menu lays itself out around it.
float CarouselRow(const World& world);
/// The coins of the play field, their pool and the coin account.
void BuildFieldCoins(World& world);
/// The coin counter at the top right, over every screen, and the animator of coins paid or taken there.
void BuildCoinCounter(World& world);
/// The start menu with the character menu, and the tap that starts a run after Play.
void BuildStartMenu(World& world);
void BuildGameOverScreen(World& world);
void BuildDailyReward(World& world);
/// The snapshot camera and the photo frame that shares its picture.
void BuildSharePanel(World& world);

/// Gives a button's label all the face right of its icon, where the kit keeps it centred clear of the icon
/// on both sides: the unlock and reward buttons' words need the room in every language.
void LabelBesideIcon(RhombButton& button);
inline constexpr float kLabelGap = 8;  ///< between a button's icon and its label

/// Keeps `card` `band` shorter while `row` is hidden, its top edge still, so that what stands under the
/// row closes up instead of leaving an empty band: the daily reward's countdown, the paid reward on the
/// game-over card.
void CloseUpWhileHidden(engine::RectTransform& card, engine::SceneObject& row, float band);

/// An inactive interface coin to copy for a burst, under `parent`.
engine::RectTransform& InterfaceCoin(engine::Transform& parent);
/// How a burst's coin covers its way to the counter: slow off the mark, fast into the icon.
engine::AnimationCurve CoinFlightCurve();
/// The counter's coin icon, which every burst flies to.
engine::RectTransform& CounterIcon(World& world);

}  // namespace velmora::world

/*
 * Puts a text on the banner and plays its animation, at once or after a delay. Awake fetches the
 * label and the animation from the banner's own object, so it has to run before either form of
 * Play.
 */
#include "meta/screens/level_notification.h"

#include "core/game_manager.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "meta/localisation/local.h"

namespace velmora {

void LevelNotification::Awake() {
    label = GetComponent<engine::Text>();
    anim = GetComponent<engine::Animation>();
}

void LevelNotification::Play(int /*levelIndex*/, std::optional<HapticType> hapticType) {
    label->text(Local::Localize("LEVEL COMPLETED"));
    anim->Play();
    if (hapticType) GameManager::Haptic(*hapticType);
}

void LevelNotification::Play(std::string content, float delay, HapticType hapticType) {
    StartRoutine(PlayAfterDelay(std::move(content), delay, hapticType));
}

// The text is taken by value because the routine outlives the call that started it; a reference
// could dangle during the wait.
engine::Routine LevelNotification::PlayAfterDelay(std::string content, float delay, HapticType hapticType) {
    if (delay > 0) co_await engine::Seconds(delay);
    GameManager::Haptic(hapticType);
    label->text(std::move(content));
    anim->Play();
}

}  // namespace velmora

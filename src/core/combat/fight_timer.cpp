/*
 * Turns a fight's duration into an end time on the game clock and rewrites the text from what is
 * left of it. The accumulated frame time only decides when to refresh, so its rounding never adds
 * up in the time shown.
 */
#include "core/combat/fight_timer.h"

#include "core/combat/fight.h"
#include "core/game_time.h"
#include "engine/base/format.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace velmora {

void FightTimer::Start() {
    if (!timeText) timeText = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    object().SetActive(false);
}

void FightTimer::OnFightStarted(Fight& f) {
    timer = 0;
    object().SetActive(true);
    endTime = Now() + f.duration;
    SetTimeText(static_cast<int>(f.duration));
}

void FightTimer::OnFightEnded() {
    object().SetActive(false);
}

void FightTimer::SetTimeText(int secs) {
    if (!timeText) return;
    timeText->text(engine::Format("{0:00}:{1:00}", secs / 60, secs % 60));
}

void FightTimer::Update() {
    if (Now() >= endTime) return;
    timer += static_cast<float>(engine::Time::deltaTime());
    if (timer >= 1) {
        // The cast drops the fraction: 58.9 seconds left shows as 00:58.
        SetTimeText(static_cast<int>(endTime - Now()));
        timer = 0;
    }
}

}  // namespace velmora

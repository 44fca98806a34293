/*
 * Start prepares the optional missile, stops the global time scale and registers the click
 * handler, which sets the scale back to 1.
 */
#include "core/debug/play_button.h"

#include "core/combat/missile.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/selectable.h"

namespace velmora {

void PlayButton::Start() {
    // Init runs before time stops.
    if (missile) missile->Init();
    engine::Time::timeScale(0);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener(this, &PlayButton::OnClick);
}

void PlayButton::OnClick() {
    engine::Time::timeScale(1);
    object().SetActive(false);
}

}  // namespace velmora

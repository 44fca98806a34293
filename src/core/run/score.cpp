/*
 * Shows the score and passes changes to it straight to the loaded save, keeping no copy of its
 * own.
 */
#include "core/run/score.h"

#include "core/save/save_manager.h"
#include "engine/base/format.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace velmora {

namespace {

Score* instance = nullptr;

}  // namespace

Score* Score::Instance() {
    return instance;
}

int Score::score() const {
    return SaveManager::LoadedSave().score;
}

void Score::score(int value) {
    SaveManager::LoadedSave().score = value;
    SetLabel(value);
}

void Score::SetLabel(int value) {
    if (scoreText) scoreText->text(engine::FormatNumber(value, "0000"));
}

void Score::Awake() {
    // A static local is initialised once, so the shutdown handler is registered a single time
    // however many of these wake.
    static bool registered = (engine::Loop::AtShutdown([] { instance = nullptr; }), true);
    (void)registered;
    instance = this;
    scoreText = object().GetComponent<engine::Text>();
    // Needs the label found just above, as SetLabel skips a missing one.
    SetLabel(SaveManager::LoadedSave().score);
}

}  // namespace velmora

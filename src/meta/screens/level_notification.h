#pragma once
// The banner that announces a completed level, and later texts such as "SURVIVE".

#include <optional>
#include <string>

#include "core/engine_types.h"
#include "core/haptic_type.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace velmora {

class LevelNotification : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Animation> anim;  ///< its default clip is the banner's

    /// "LEVEL COMPLETED" (translated), with a pulse when a kind is given; `levelIndex` is unused.
    void Play(int levelIndex, std::optional<HapticType> hapticType = {});
    void Play(std::string content, float delay, HapticType hapticType);
    /// After `delay` s of game time: the pulse, the text and the banner.
    engine::Routine PlayAfterDelay(std::string content, float delay, HapticType hapticType);

    void Awake() override;
};

}  // namespace velmora

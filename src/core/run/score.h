#pragma once
// The running rescue count on screen.

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

/// Shows the save's score, at least four digits.
class Score : public engine::Component {
public:
    static Score* Instance();  ///< a later one replaces it

    engine::Ref<engine::Text> scoreText;  ///< on its object, found when it wakes

    int score() const;  ///< the save's score
    /// Stores it in the save (not written) and shows it.
    void score(int value);
    void SetLabel(int value);  ///< "0000": 7 shows as 0007

    void Awake() override;
};

}  // namespace velmora

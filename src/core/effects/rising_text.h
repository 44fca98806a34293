#pragma once
// A floating text that rises and fades above the field.

#include <string>

#include "core/engine_types.h"
#include "engine/base/color.h"
#include "engine/base/vector3.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game_utility/object_pool.h"
#include "game_utility/poolable.h"

namespace velmora {

class RisingText;
using RisingTextPool = ObjectPool<RisingText>;

/// Rises along its up axis for riseDuration, fading only in the second half, then returns to its pool.
class RisingText : public Poolable {
public:
    static constexpr int kLongestText = 32;  ///< code points of the longest text it takes room for

    float riseSpeed = 20;  ///< units a second
    float riseDuration = 1;
    engine::Ref<engine::TextMesh> mesh;  ///< the 3D text on its object, found when it wakes

    void Spawn(engine::Vector3 position, std::string content);  ///< white
    void Spawn(engine::Vector3 position, std::string content, engine::Color color);
    /// Activates it at full alpha, keeping its colour.
    void SetUpAsNew() override;
    void Deactivate() override;

    void Awake() override;

private:
    void KeepInsideView();
    engine::Routine Rise();
};

}  // namespace velmora

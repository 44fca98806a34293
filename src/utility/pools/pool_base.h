#pragma once
// What every pool of the library has: a cursor on the next object to hand out, a size, an event raised
// when a search for a ready object finds none, and the container object, named after the first template
// plus "_pool", under which its inactive copies live.

#include <functional>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "utility/misc/game_event.h"

namespace Gadrin::PoolSystem {

class PoolBase {
public:
    virtual ~PoolBase() = default;

    Events::GameEvent<> onOverUse;

    int order() const { return m_order; }

protected:
    using SetUp = std::function<void(engine::SceneObject& copy)>;

    PoolBase() = default;

    /// The container, at the scene root, and `size` copies in it of the templates in turn, each set up and
    /// then deactivated; the pool's size becomes `size`. A pool without a template or with a size below 1
    /// is wiring that cannot work: it stops with a clear message as the scene is built.
    void MakeCopies(const std::vector<const engine::SceneObject*>& sources, int size, const SetUp& setUp);
    /// One more copy of `source` in the container, set up and then deactivated; the size is the caller's.
    engine::SceneObject& AddCopy(const engine::SceneObject& source, const SetUp& setUp);

    int m_order = 0;  ///< the cursor
    int m_size = 0;
    engine::Ref<engine::Transform> m_container;
};

}  // namespace Gadrin::PoolSystem

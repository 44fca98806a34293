#pragma once
// The base of scene components that exercise one target component by hand: each supplies what it does
// before its first frame and on every frame.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Gadrin::Tests {

template <typename T>
class Test : public engine::Component {
public:
    engine::Ref<T> target;  ///< set when the scene is built

    void Start() override = 0;
    void Update() override = 0;
};

}  // namespace Gadrin::Tests

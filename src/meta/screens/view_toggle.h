#pragma once
// A button that opens and closes a view, one such view open at a time.

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

class ViewToggle : public engine::Component {
public:
    engine::Ref<engine::SceneObject> view;
    /// The view most recently opened by any toggle, or none.
    static inline engine::Ref<engine::SceneObject> activeView;

    /// Flips its view, closing the one another toggle opened.
    void OnClick();

    void Start() override;  ///< listens to the button on its object
};

}  // namespace velmora

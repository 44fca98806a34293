#pragma once
// A placeholder that spawns one copy of its template object in its own place: under its parent, at its
// world position and rotation, with its local scale.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace Gadrin {

class TemplateObject : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_template;  ///< set when the scene is built
    bool spawned = false;
    engine::Ref<engine::SceneObject> instance;

    /// Spawns the copy once; later calls do nothing.
    virtual void Spawn();
};

/// Also finds the copy's T component.
template <typename T>
class TemplateObjectComponent : public TemplateObject {
public:
    engine::Ref<T> instanceType;

    void Spawn() override {
        if (spawned) return;
        TemplateObject::Spawn();
        if (instance) instanceType = instance->GetComponent<T>();
    }

protected:
    TemplateObjectComponent() = default;
};

}  // namespace Gadrin

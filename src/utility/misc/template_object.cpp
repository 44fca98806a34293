/*
 * Copies the template under this object's parent and then gives the copy this object's placement.
 * The spawned flag is set last, so a call that found no template can be repeated once there is
 * one.
 */
#include "utility/misc/template_object.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace Gadrin {

void TemplateObject::Spawn() {
    if (spawned) return;
    if (!m_template) {
        engine::Log::Error("{}: the template object has no template to spawn", object().name);
        return;
    }
    engine::SceneObject& copy = engine::Instantiate(*m_template, transform().parent());
    copy.transform().position(transform().position());
    copy.transform().rotation(transform().rotation());
    copy.transform().localScale(transform().localScale());
    instance = &copy;
    spawned = true;
}

}  // namespace Gadrin

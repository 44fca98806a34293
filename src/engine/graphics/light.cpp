/*
 * Enters lights in the shared graphics registry while they are enabled, the first entry serving as
 * the sun, and holds one ambient colour for the whole program.
 */
#include "engine/graphics/light.h"

#include "engine/graphics/detail/registry.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

constexpr Color kDefaultAmbient = {0.55f, 0.58f, 0.65f, 1};

// Getter and setter share this one value by reference; the first call from either registers the
// shutdown reset to the default, and later calls skip it.
Color& ambient() {
    static Color value = kDefaultAmbient;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Loop::AtShutdown([] { value = kDefaultAmbient; });
    }
    return value;
}

}  // namespace

Vector3 Light::direction() const {
    return transform().forward();
}

Light* Light::sun() {
    const auto& lights = detail::graphics().lights.items();
    return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable() {
    detail::graphics().lights.Add(this);
}

void Light::OnDisable() {
    detail::graphics().lights.Remove(this);
}

Color RenderSettings::ambientLight() {
    return ambient();
}

void RenderSettings::ambientLight(Color value) {
    ambient() = value;
}

}  // namespace engine

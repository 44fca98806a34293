#pragma once
// How a surface looks: a colour (multiplied with the mesh's vertex colours and the texture), lit by the sun
// and the ambient light or not, opaque or blended, and a glow that light does not change. Renderers share a
// material; a renderer's material() makes its own copy.

#include <map>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/scene/assets.h"

namespace engine {

class Texture2D;

class Material : public Asset {
public:
    Color color = Color::white();
    Color emission = Color::black();
    const Texture2D* mainTexture = nullptr;  ///< not owned; nullptr: plain colour
    bool lit = true;
    bool transparent = false;  ///< blended by the colour's alpha, drawn after the opaque surfaces
    bool additive = false;     ///< for transparent ones: adds light instead of covering

    /// Named numbers for the shaders that read them (those that do not read a name ignore it).
    std::map<std::string, float, std::less<>> floats;

    Material() = default;
    explicit Material(Color color, bool lit = true) : color(color), lit(lit) {}

    void SetFloat(std::string_view name, float value) { floats.insert_or_assign(std::string(name), value); }
    /// 0 for a name never set.
    float GetFloat(std::string_view name) const {
        auto found = floats.find(name);
        return found != floats.end() ? found->second : 0.0f;
    }
};

}  // namespace engine

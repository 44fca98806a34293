#pragma once
// The text form of the game's models: coloured primitives, one a line, that a person can read and edit.
//
//     # The small plane: a slim body, swept wings, a single fin.
//     colour body   #F4F1EA
//     colour stripe #E8553D
//     box      body   pos 0 0 0     size 4 3 18
//     wedge    stripe pos 5 0 -1    size 8 0.8 6   rot 0 -20 0   mirror x
//     cylinder stripe pos 0 0 9.5   size 2.5 2.5 1 rot 90 0 0
//
// A line names a primitive (box, sphere, cylinder, cone, capsule, wedge), a colour from the palette, and
// any of: pos x y z (the centre), size x y z (the extent along each axis), rot x y z (Euler degrees),
// mirror x|y|z (adds the copy reflected across that plane). Units are world units; +z is the nose.
// '#' followed by a space starts a comment.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/vector3.h"

namespace velmora {

enum class Primitive { Box, Sphere, Cylinder, Cone, Capsule, Wedge };

struct ModelPart {
    Primitive primitive = Primitive::Box;
    engine::Color color;
    std::string colorName;
    engine::Vector3 position;
    engine::Vector3 size = engine::Vector3::one();
    engine::Vector3 rotation;  ///< Euler degrees
};

struct ModelData {
    std::vector<ModelPart> parts;  ///< mirrored copies already added
};

struct ModelParseResult {
    std::optional<ModelData> model;
    std::string error;  ///< "name:line: what is wrong" when model is empty
};

/// Parses the text of a model; `sourceName` names it in errors.
ModelParseResult ParseModel(std::string_view text, std::string_view sourceName);

}  // namespace velmora

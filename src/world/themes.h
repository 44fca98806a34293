#pragma once
// The four looks of the place. Scenery models are painted in the summer colours of the swatches below;
// when a mesh is painted for the themes, every vertex of a swatch colour takes that swatch's cell of a
// palette texture, so each theme's material (its own palette) repaints fields, water, trees and roofs
// together. Colours that are no swatch (runways, aircraft signs) read the palette's white cell and keep their
// own colour in every theme. The pads' signs have cells of their own: their type's colour, and a tone of
// their type's in the greyscale evening.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/field/environment_manager.h"
#include "core/flight/aircraft_type.h"
#include "engine/base/color.h"
#include "engine/base/vector2.h"
#include "engine/graphics/mesh.h"

namespace velmora::world {

/// A colour written as in the models, 0xRRGGBB.
constexpr engine::Color32 Hex32(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), 255};
}

/// The surfaces that change with the theme.
enum class Swatch {
    Grass,
    Meadow,
    Wheat,
    Greens,
    Soil,
    Water,
    Shore,
    Road,
    RoadLine,
    Leaf,
    LeafLight,
    Pine,
    Roof,
    RoofGrey,
    Wall,
    Hedge,
    Hay,
    // The pads' signs, by the type they take; no model colour stands for them.
    PlanePad,
    JetPad,
    HelicopterPad,
};

/// The swatch of the sign of a pad that takes `type`.
Swatch PadSwatch(AircraftType type);

/// The colour a model gives the swatch: its summer colour.
engine::Color32 SwatchColour(Swatch swatch);

/// The texture coordinate of the swatch's cell in every theme's palette.
engine::Vector2 SwatchUv(Swatch swatch);

/// The texture coordinate of the palette's white cell: for colours that stay as they are in every theme.
engine::Vector2 PlainUv();

/// A copy of `mesh` painted for the themes (see above).
std::shared_ptr<engine::Mesh> PaintForThemes(const engine::Mesh& mesh);

/// A flat-coloured box of one unit that takes the swatch in every theme.
std::shared_ptr<engine::Mesh> SwatchBox(Swatch swatch);

/// The themes by their place in MakeThemes' list.
inline constexpr int kSnowTheme = 2;

/// Summer meadow, autumn, snow and a toned greyscale evening; their materials, palettes and ramp go to the
/// asset store, which outlives the scene.
std::vector<Theme> MakeThemes();

}  // namespace velmora::world

/*
 * Builds the palettes and materials of the themes and gives mesh vertices the coordinates that
 * read them. A palette is one row of square cells laid out alike in every theme, so a vertex keeps
 * its coordinate while a change of material changes its colour. The cells are filled by table
 * position but looked up by enum value, so the Swatch enum, kSwatches and kPadTones must keep the
 * same order.
 */
#include "world/themes.h"

#include <array>
#include <cstdlib>
#include <string>

#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "engine/scene/assets.h"
#include "world/flight_look.h"

namespace velmora::world {

namespace {

using engine::Color32;

// The last theme is taken to be the evening one, both for the pads' tones and for the ramp, so a
// new theme has to go before it.
constexpr int kThemeCount = 4;
constexpr int kCellPixels = 4;  ///< each swatch is a square of the palette, sampled at its centre

/// One swatch in the four themes; the first column is the colour the models use.
struct SwatchRow {
    Swatch swatch;
    std::array<Color32, kThemeCount> colours;  ///< summer, autumn, snow, evening (seen through greys)
};

// clang-format off
constexpr SwatchRow kSwatches[] = {
    {Swatch::Grass,     {Hex32(0xA0BE88), Hex32(0xB3B56C), Hex32(0xEDF2F6), Hex32(0x8FBE72)}},
    {Swatch::Meadow,    {Hex32(0xB0C892), Hex32(0xC8B46C), Hex32(0xE2EBF2), Hex32(0xA9CF86)}},
    {Swatch::Wheat,     {Hex32(0xE4D8A4), Hex32(0xD6AE78), Hex32(0xF5F7F9), Hex32(0xEEDDA0)}},
    {Swatch::Greens,    {Hex32(0xC0D19C), Hex32(0xA9A35C), Hex32(0xDDE6EE), Hex32(0x7FAF62)}},
    {Swatch::Soil,      {Hex32(0xC4AA8A), Hex32(0x9E7452), Hex32(0xCFD8E1), Hex32(0xA88A68)}},
    {Swatch::Water,     {Hex32(0x7BBBD4), Hex32(0x6A9FB4), Hex32(0x9CC3D6), Hex32(0x4E7F9A)}},
    {Swatch::Shore,     {Hex32(0xE2D6A6), Hex32(0xD6C39A), Hex32(0xF7F9FB), Hex32(0xE6DDB8)}},
    {Swatch::Road,      {Hex32(0xA0A4A8), Hex32(0x9C9995), Hex32(0xAAB1B8), Hex32(0x8C9094)}},
    {Swatch::RoadLine,  {Hex32(0xF2EEE2), Hex32(0xEFE6D4), Hex32(0xFFFFFF), Hex32(0xF2EEE2)}},
    {Swatch::Leaf,      {Hex32(0x5C9066), Hex32(0xBF7A4A), Hex32(0xB9C7C4), Hex32(0x3F7E45)}},
    {Swatch::LeafLight, {Hex32(0x7CA872), Hex32(0xD19E5C), Hex32(0xF1F5F8), Hex32(0x5F9E55)}},
    {Swatch::Pine,      {Hex32(0x4A7660), Hex32(0x5D7A47), Hex32(0x3E6B57), Hex32(0x2F5E44)}},
    {Swatch::Roof,      {Hex32(0xC9735D), Hex32(0xB35E47), Hex32(0xF4F7FA), Hex32(0xB8604E)}},
    {Swatch::RoofGrey,  {Hex32(0x8E9AA7), Hex32(0x8A8F96), Hex32(0xEEF2F6), Hex32(0x7D8894)}},
    {Swatch::Wall,      {Hex32(0xF0E9DC), Hex32(0xEDE2D0), Hex32(0xDDD4C8), Hex32(0xF0E9DC)}},
    {Swatch::Hedge,     {Hex32(0x72996A), Hex32(0xA8693A), Hex32(0xC2CFCB), Hex32(0x4E8A48)}},
    {Swatch::Hay,       {Hex32(0xD9B96A), Hex32(0xC99A52), Hex32(0xF0F3F6), Hex32(0xD9C27E)}},
};
// clang-format on

/// The pads' signs in the evening, seen through greys, where their colours would all be one mid grey: the
/// big planes' pad light, the small planes' dark and the helicopters' between, as their aircraft are.
struct PadTone {
    Swatch swatch;
    AircraftType type;
    Color32 evening;
};
// These rows continue the enum after Hay: PlanePad has value 17 and so cell 18, which CellColour
// maps back to row 0 here.
constexpr PadTone kPadTones[] = {
    {Swatch::PlanePad, AircraftType::Plane, Hex32(0xF4F4F4)},
    {Swatch::JetPad, AircraftType::Jet, Hex32(0x262626)},
    {Swatch::HelicopterPad, AircraftType::Helicopter, Hex32(0x8A8A8A)},
};

/// Cell 0 is white, then the swatches, then the pads' signs.
constexpr int kCells = static_cast<int>(std::size(kSwatches) + std::size(kPadTones)) + 1;

/// The colour of `cell` in `theme`'s palette.
Color32 CellColour(int cell, int theme) {
    if (cell == 0) return Color32(255, 255, 255, 255);
    const auto swatches = static_cast<int>(std::size(kSwatches));
    if (cell <= swatches) return kSwatches[cell - 1].colours[theme];
    const PadTone& pad = kPadTones[cell - 1 - swatches];
    return theme == kThemeCount - 1 ? pad.evening : Color32(TypeColor(pad.type));
}

/// The evening theme's ramp: ink blue shadows, warm paper lights.
constexpr Color32 kRamp[] = {Hex32(0x1C2433), Hex32(0x4C5A6B), Hex32(0xA9A494), Hex32(0xF7EEDA)};
constexpr int kRampWidth = 64;

// Shifts past the white cell: Grass, value 0, takes cell 1.
int CellOf(Swatch swatch) {
    return static_cast<int>(swatch) + 1;
}

// The half steps to the middle of the cell: with 21 cells, cell 1 gives 1.5 / 21, which is pixel 6
// of 84, inside that cell's pixels 4 to 7.
engine::Vector2 CellUv(int cell) {
    return {(static_cast<float>(cell) + 0.5f) / static_cast<float>(kCells), 0.5f};
}

/// The swatch a model colour stands for; none for the colours that stay.
const SwatchRow* SwatchOf(Color32 colour) {
    for (const SwatchRow& row : kSwatches) {
        const Color32 c = row.colours[0];
        // A difference of one in each channel still matches, so 0xA1BE87 counts as Grass
        // (0xA0BE88). Alpha is ignored, and the first matching row wins.
        if (std::abs(c.r - colour.r) <= 1 && std::abs(c.g - colour.g) <= 1 && std::abs(c.b - colour.b) <= 1)
            return &row;
    }
    return nullptr;
}

engine::Texture2D& AddPalette(int theme) {
    auto palette = std::make_unique<engine::Texture2D>(kCells * kCellPixels, kCellPixels);
    // Smoothing would blend neighbouring cells at their edges.
    palette->smooth = false;
    for (int cell = 0; cell < kCells; ++cell) {
        const Color32 colour = CellColour(cell, theme);
        for (int x = 0; x < kCellPixels; ++x)
            for (int y = 0; y < kCellPixels; ++y) palette->SetPixel(cell * kCellPixels + x, y, colour);
    }
    palette->Apply();
    // Taken before the move below empties the pointer; the texture itself then belongs to the
    // asset store.
    engine::Texture2D& texture = *palette;
    engine::Assets::Add("field/palette" + std::to_string(theme), std::move(palette));
    return texture;
}

engine::Texture2D& AddRamp() {
    auto ramp = std::make_unique<engine::Texture2D>(kRampWidth, 1);
    const int stops = static_cast<int>(std::size(kRamp));
    for (int x = 0; x < kRampWidth; ++x) {
        const float at = static_cast<float>(x) / (kRampWidth - 1) * static_cast<float>(stops - 1);
        // The last pixel, x = 63, gives at = 3; capping low at 2 blends stops 2 and 3 with weight
        // 1, which is exactly the last stop, instead of reading past the end of kRamp.
        const int low = std::min(static_cast<int>(at), stops - 2);
        ramp->SetPixel(x, 0, Color32(engine::Color::Lerp(kRamp[low], kRamp[low + 1], at - low)));
    }
    ramp->Apply();
    engine::Texture2D& texture = *ramp;
    engine::Assets::Add("field/evening_ramp", std::move(ramp));
    return texture;
}

}  // namespace

engine::Color32 SwatchColour(Swatch swatch) {
    // Takes only Grass to Hay: the pads' signs have no row in kSwatches.
    return kSwatches[static_cast<int>(swatch)].colours[0];
}

Swatch PadSwatch(AircraftType type) {
    for (const PadTone& pad : kPadTones) {
        if (pad.type == type) return pad.swatch;
    }
    return Swatch::PlanePad;
}

engine::Vector2 SwatchUv(Swatch swatch) {
    return CellUv(CellOf(swatch));
}

engine::Vector2 PlainUv() {
    return CellUv(0);
}

// Works on a copy and replaces its texture coordinates. Paint a mesh only once: matched vertices
// turn white, so a second pass would find no swatch for them and send them to the white cell.
std::shared_ptr<engine::Mesh> PaintForThemes(const engine::Mesh& mesh) {
    auto painted = std::make_shared<engine::Mesh>(mesh);
    painted->uv.assign(painted->vertices.size(), CellUv(0));
    // Vertices without a colour become white, which matches no swatch.
    painted->colors.resize(painted->vertices.size(), Color32(255, 255, 255, 255));
    for (std::size_t i = 0; i < painted->vertices.size(); ++i) {
        if (const SwatchRow* row = SwatchOf(painted->colors[i])) {
            painted->uv[i] = SwatchUv(row->swatch);
            // White lets the palette's colour show without the model's summer colour tinting it.
            painted->colors[i] = Color32(255, 255, 255, 255);
        }
    }
    painted->Changed();
    return painted;
}

// Sets the cell directly rather than by matching colours, so it also serves the pads' swatches.
std::shared_ptr<engine::Mesh> SwatchBox(Swatch swatch) {
    std::shared_ptr<engine::Mesh> box = engine::Mesh::Box();
    box->colors.assign(box->vertices.size(), Color32(255, 255, 255, 255));
    box->uv.assign(box->vertices.size(), SwatchUv(swatch));
    return box;
}

std::vector<Theme> MakeThemes() {
    std::vector<Theme> themes;
    engine::Texture2D& ramp = AddRamp();
    for (int theme = 0; theme < kThemeCount; ++theme) {
        auto material = std::make_unique<engine::Material>();
        material->name = "ground" + std::to_string(theme);
        material->mainTexture = &AddPalette(theme);
        const bool evening = theme == kThemeCount - 1;
        // The theme holds plain pointers, taken while the material is still owned here; only the
        // evening gets the ramp.
        themes.push_back({material.get(), evening, evening ? &ramp : nullptr});
        // The path is built in its own statement because it reads the material's name, which must
        // happen before the pointer is moved.
        std::string path = "field/" + material->name;
        engine::Assets::Add(std::move(path), std::move(material));
    }
    return themes;
}

}  // namespace velmora::world

#pragma once
// Static scenery gathered into one mesh, so that a whole airport with its fields, trees and buildings draws
// in one call. y = 0 of the mesh is the ground's surface; flat things lie a little above it in the order
// they are meant to cover each other, and nothing rises above 11 units.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/vector2.h"
#include "engine/graphics/mesh.h"
#include "world/themes.h"

namespace velmora::world {

struct World;

/// Heights of the flat layers above the ground, so that each covers the one below.
namespace Lift {
inline constexpr float kField = 0.05f;
inline constexpr float kFurrow = 0.09f;
inline constexpr float kShore = 0.12f;
inline constexpr float kWater = 0.18f;
inline constexpr float kApron = 0.2f;
inline constexpr float kRoad = 0.24f;
inline constexpr float kRoadLine = 0.28f;
}  // namespace Lift

/// Ground positions are (x, z) pairs; yaw is in degrees, 0 along +z.
class SceneryMesh {
public:
    explicit SceneryMesh(World& world) : _world(world) {}

    /// A model of assets/models, painted for the themes, standing at `at`.
    void Prop(std::string_view model, engine::Vector2 at, float yaw, float scale = 1);
    void Prop(std::string_view model, engine::Vector2 at, float yaw, engine::Vector3 scale);
    /// A flat rectangle of a swatch; `tint` darkens or lightens it in every theme.
    void Patch(Swatch swatch, engine::Vector2 at, engine::Vector2 size, float yaw, float lift,
               float tint = 1);
    /// The same in a colour that stays in every theme.
    void Slab(engine::Color32 colour, engine::Vector2 at, engine::Vector2 size, float yaw, float lift);
    /// A band of constant width along a polyline, rounded at its joints.
    void Ribbon(const std::vector<engine::Vector2>& line, float width, float lift, Swatch swatch);
    void Ribbon(const std::vector<engine::Vector2>& line, float width, float lift, engine::Color32 colour);
    /// A flat disc, or a ring when `inner` is above 0.
    void Disc(engine::Vector2 at, float outer, float inner, float lift, engine::Color32 colour);
    void Disc(engine::Vector2 at, float outer, float inner, float lift, Swatch swatch);
    /// Any mesh, placed by `place` (mesh units to ground units), its colours kept as they are.
    void Add(const engine::Mesh& mesh, const engine::Matrix4x4& place);

    /// The mesh so far; the builder starts over empty.
    std::shared_ptr<engine::Mesh> Take();

private:
    void PatchUv(engine::Vector2 uv, engine::Color32 colour, engine::Vector2 at, engine::Vector2 size,
                 float yaw, float lift);
    void RibbonUv(const std::vector<engine::Vector2>& line, float width, float lift, engine::Vector2 uv,
                  engine::Color32 colour);
    void DiscUv(engine::Vector2 at, float outer, float inner, float lift, engine::Vector2 uv,
                engine::Color32 colour);
    const engine::Mesh& Painted(std::string_view model);

    World& _world;
    void Flush();

    engine::Mesh _mesh;
    engine::Mesh _batch;  ///< small parts gather here first, so that the big mesh grows in few steps
    std::map<std::string, std::shared_ptr<engine::Mesh>, std::less<>> _painted;
};

/// Where the ground lies: well below the flight plane y = 0, so that the sun's shadows fall beside the
/// aircraft and a landing's descent reads.
inline constexpr float kGroundLevel = -30;

/// `v` turned by `yaw` degrees about the up axis: a positive yaw turns +z towards +x, as rotations do.
engine::Vector2 Turn(engine::Vector2 v, float yaw);
/// The yaw that turns +z along `direction`.
float YawOf(engine::Vector2 direction);

}  // namespace velmora::world

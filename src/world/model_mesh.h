#pragma once
// Turns a model's text into one mesh: every primitive placed, scaled and coloured per vertex, so that a
// model draws in a single call however many parts it has.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/graphics/mesh.h"
#include "world/model_file.h"

namespace velmora::world {

/// A data file of the game that cannot be used; the message names the file and what is wrong in it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How many sides round primitives get: aircraft seen up close, and scenery that covers a few pixels.
inline constexpr int kRoundSegments = 16;
inline constexpr int kSceneryRoundSegments = 8;

/// The parts of `model` in one mesh; each primitive's `size` is its extent along its own axes.
std::shared_ptr<engine::Mesh> BakeModel(const ModelData& model, std::string_view name,
                                        int roundSegments = kRoundSegments);

/// Reads and bakes `<assets>models/<name>.model`; throws DataError when it is missing or malformed.
std::shared_ptr<engine::Mesh> LoadModel(const std::string& assets, std::string_view name,
                                        int roundSegments = kRoundSegments);

/// Lets the arrays of the model `name` go until it is first drawn, when they are read and baked again: for
/// models that may never show in a sitting. The bounds stay.
void BakeWhenDrawn(engine::Mesh& mesh, const std::string& assets, std::string_view name);

}  // namespace velmora::world

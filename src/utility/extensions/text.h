#pragma once
// Texts of values for logs and tools, and the letter case of a text's first character.

#include <string>
#include <string_view>

#include "engine/base/rect.h"
#include "engine/base/vector2.h"
#include "engine/base/vector3.h"

namespace Gadrin {

/// "x: 1.00, y: -2.00": two decimals of each coordinate.
std::string Print(engine::Vector2 v);
/// "x: 1.00, y: -2.00, z: 0.50".
std::string Print(engine::Vector3 v);
/// "x: 0.5, y: 2": each coordinate in the default text of a float.
std::string PrintAll(engine::Vector2 v);
std::string PrintAll(engine::Vector3 v);
/// "X: 0, Y: 0, Width: 10, Height: 5".
std::string GetInfo(const engine::Rect& rect);

/// The first character upper-cased under the root rules, the rest unchanged; "" stays "".
std::string ToUpperFirst(std::string_view s);
/// The first character lower-cased, the rest unchanged; "" stays "".
std::string ToLowerFirst(std::string_view s);

}  // namespace Gadrin

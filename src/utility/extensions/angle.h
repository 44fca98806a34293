#pragma once
// Angles in degrees, wrapped into one turn.

namespace Gadrin {

/// The angle in [-180, 180): 180 becomes -180. A non-finite angle gives 0.
float To180(float angle);
/// The angle in [0, 360). A non-finite angle gives 0.
float To360(float angle);

}  // namespace Gadrin

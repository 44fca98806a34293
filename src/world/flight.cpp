#include "world/world.h"

namespace velmora::world {

void BuildFlight(World& /*world*/) {}

}  // namespace velmora::world

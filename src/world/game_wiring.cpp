#include "world/world.h"

namespace velmora::world {

void WireGame(World& /*world*/) {}

}  // namespace velmora::world

#include "world/world.h"

namespace velmora::world {

void BuildPlayScreens(World& /*world*/) {}

}  // namespace velmora::world

#include "world/world.h"

namespace velmora::world {

void BuildMenuScreens(World& /*world*/) {}

}  // namespace velmora::world

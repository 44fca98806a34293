#include "world/world.h"

namespace velmora::world {

void BuildField(World& /*world*/) {}

}  // namespace velmora::world

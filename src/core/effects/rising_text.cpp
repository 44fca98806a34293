// LOCAL SCRATCH, NEVER COMMIT
#include "core/effects/rising_text.h"
namespace velmora {
void RisingText::Spawn(engine::Vector3, std::string) {}
void RisingText::Spawn(engine::Vector3, std::string, engine::Color) {}
void RisingText::SetUpAsNew() {}
void RisingText::Deactivate() {}
void RisingText::Awake() {}
engine::Routine RisingText::Rise() { co_return; }
}  // namespace velmora

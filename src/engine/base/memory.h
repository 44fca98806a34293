#pragma once
// The process's memory as the system sees it.

#include <cstddef>

namespace engine {

/// Hands the heap's free room back to the system. Large blocks go back as they are freed; the room of many
/// small ones stays with the allocator until this is asked for, so call it at a quiet moment after letting
/// go of much at once.
void ReturnFreedMemory();

/// The process's resident size in bytes; 0 where it cannot be read.
std::size_t ResidentBytes();

}  // namespace engine

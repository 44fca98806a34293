#pragma once
// The process's memory as the system sees it.

#include <cstddef>

namespace engine {

/// The allocator's own first bound for a block mapped on its own.
inline constexpr std::size_t kLargeBlock = 128 * 1024;

/// Hands the heap's free room back to the system. Large blocks go back as they are freed; the room of many
/// small ones stays with the allocator until this is asked for, so call it at a quiet moment after letting
/// go of much at once.
void ReturnFreedMemory();

/// Has the allocator map every block of `bytes` or more on its own from now on. Left to itself it raises
/// that bound to the largest mapped block freed so far, and the drawing driver frees pictures of megabytes:
/// later blocks below the raised bound then take room inside the heap, where what is freed around live
/// blocks stays resident.
void MapLargeBlocksApart(std::size_t bytes = kLargeBlock);

/// The bytes that lie free inside the heap: room the allocator holds for later blocks, given back to the
/// system or not. 0 where the allocator does not tell.
std::size_t HeapFreeBytes();

/// The process's resident size in bytes; 0 where it cannot be read.
std::size_t ResidentBytes();

/// Hands the heap's free room back now and then, without a caller having to know when much was let go.
/// A screen shown the first time, a scene part put away and the drawing driver's work of a frame free many
/// small blocks; the allocator keeps their room, and over an evening it adds up to megabytes held for
/// nothing. Once every `period` of real time this looks at the free room, and hands it back when it has
/// grown by `slack` since the last hand-back. Steady play frees nothing, so it never hands back then.
class FreedMemoryWatch {
public:
    static constexpr double kPeriod = 1.0;              ///< seconds
    static constexpr std::size_t kSlack = 1024 * 1024;  ///< bytes

    explicit FreedMemoryWatch(double period = kPeriod, std::size_t slack = kSlack);
    /// Call once a frame with the frame's real time. True when it handed room back.
    bool Tick(double realSeconds);

private:
    double _period;
    std::size_t _slack;
    double _sinceLook = 0;
    std::size_t _freeAfterReturn = 0;
};

}  // namespace engine

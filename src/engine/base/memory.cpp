/*
 * Asks glibc's allocator and Linux's /proc about the process's memory, and lets FreedMemoryWatch
 * trim the heap when free room has grown enough.
 */
#include "engine/base/memory.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace engine {

void ReturnFreedMemory() {
    malloc_trim(0);
}

void MapLargeBlocksApart(std::size_t bytes) {
    // Setting the threshold also switches off glibc's own adjusting of it.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
}

std::size_t HeapFreeBytes() {
    return mallinfo2().fordblks;
}

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    // statm counts in pages, hence the factor.
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

FreedMemoryWatch::FreedMemoryWatch(double period, std::size_t slack) : _period(period), _slack(slack) {}

bool FreedMemoryWatch::Tick(double realSeconds) {
    _sinceLook += realSeconds;
    if (_sinceLook < _period) return false;
    _sinceLook = 0;
    const std::size_t free = HeapFreeBytes();
    // Room taken again since the last hand-back lowers the mark, so that what is freed after counts.
    _freeAfterReturn = std::min(_freeAfterReturn, free);
    if (free < _freeAfterReturn + _slack) return false;
    ReturnFreedMemory();
    // Keeps the count from before the trim, because released pages inside the heap still count as
    // free. With this at 2 MB and a slack of 1 MB, the next trim needs 3 MB.
    _freeAfterReturn = free;
    return true;
}

}  // namespace engine

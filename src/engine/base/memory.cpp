#include "engine/base/memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace engine {

void ReturnFreedMemory() {
    malloc_trim(0);
}

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace engine

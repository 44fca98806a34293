/*
 * Hands out process-wide revision numbers from one atomic counter, starting at 1.
 */
#include "engine/graphics/revision.h"

#include <atomic>

namespace engine::detail {

std::uint32_t NextRevision() {
    static std::atomic<std::uint32_t> last{0};
    return ++last;
}

}  // namespace engine::detail

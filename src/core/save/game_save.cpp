/*
 * Converts between system clock times and 1601-based tick counts by shifting the epoch.
 */
#include "core/save/game_save.h"

namespace velmora {

namespace {

using FileTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// From 1601-01-01 to 1970-01-01, the start of the system clock.
constexpr FileTicks kFileTimeToUnix = std::chrono::seconds(11'644'473'600LL);

}  // namespace

// The cast drops anything finer than a tick before the shift; 1970-01-01 00:00 gives
// 116444736000000000.
GameSave::JsonDateTime::JsonDateTime(std::chrono::system_clock::time_point time)
    : value((std::chrono::duration_cast<FileTicks>(time.time_since_epoch()) + kFileTimeToUnix).count()) {}

GameSave::JsonDateTime::operator std::chrono::system_clock::time_point() const {
    const FileTicks sinceUnix = FileTicks(value) - kFileTimeToUnix;
    // A clock with coarser ticks, such as microseconds, loses the remainder here.
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceUnix));
}

}  // namespace velmora

#pragma once
// The animation clips of the arrow hints.

#include <string_view>

namespace velmora::ArrowClips {

inline constexpr std::string_view kAppear = "ArrowsAppear";
inline constexpr std::string_view kPop = "ArrowsPop";
inline constexpr std::string_view kLeave = "ArrowsLeave";

}  // namespace velmora::ArrowClips

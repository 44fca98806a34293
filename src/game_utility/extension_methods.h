#pragma once
// The game's collection operations. They are the library's, but for BetweenCount, which counts only the
// elements strictly between the two positions.

#include "utility/extensions/collection.h"
#include "utility/extensions/ring.h"

namespace velmora {

using Gadrin::Add;
using Gadrin::BetweenItems;
using Gadrin::LastItem;
using Gadrin::NextIndex;
using Gadrin::NextItem;
using Gadrin::PreviousIndex;
using Gadrin::PreviousItem;
using Gadrin::Random;
using Gadrin::RenameKey;
using Gadrin::Shuffle;

/// The number of elements strictly between `a` and `b` walking in the direction: every other element when
/// they are equal, 0 in a one-element collection, and 0 when the walk never meets `b`.
template <typename C>
int BetweenCount(const C& collection, int a, int b, bool clockwise) {
    auto steps = Gadrin::detail::StepsUntil(static_cast<int>(collection.size()), a, b, clockwise, [](int) {});
    return steps ? static_cast<int>(*steps - 1) : 0;
}

}  // namespace velmora

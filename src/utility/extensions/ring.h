#pragma once
// Walking a list or an array as a ring: the position after the last is 0, the position before 0 is the last.
// Two rules make the whole of the arithmetic, and every member here is built on them, indices outside the
// collection included: one step forward from i is i + 1 when i < n - 1, otherwise 0; one step back is i - 1
// when i > 0, otherwise n - 1. `clockwise` walks forward.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace Gadrin {

namespace detail {

inline std::int64_t RingStep(std::int64_t index, std::int64_t n, bool forward) {
    if (forward) return index < n - 1 ? index + 1 : 0;
    return index > 0 ? index - 1 : n - 1;
}

/// The number of steps (at least one) that lead from `a` to `b`, calling `met` with each position in the
/// collection passed on the way; nothing when the walk never meets `b` (it lies outside the collection).
template <typename Met>
std::optional<std::int64_t> StepsUntil(int n, int a, int b, bool forward, Met&& met) {
    if (n <= 0) return std::nullopt;
    // Outside the collection the walk moves one by one towards it; once inside, a turn visits every position.
    const std::int64_t limit = std::llabs(a) + n + 2;
    std::int64_t at = a;
    for (std::int64_t steps = 1; steps <= limit; ++steps) {
        at = RingStep(at, n, forward);
        if (at == b) return steps;
        if (0 <= at && at < n) met(static_cast<int>(at));
    }
    return std::nullopt;
}

template <typename C>
int CountOf(const C& collection) {
    return static_cast<int>(collection.size());
}

}  // namespace detail

/// `offset` + 1 steps forward from `index` (one step for an offset of 0 or less).
template <typename C>
int NextIndex(const C& collection, int index, int offset = 0) {
    const int n = detail::CountOf(collection);
    for (; offset > 0; --offset) index = static_cast<int>(detail::RingStep(index, n, true));
    return static_cast<int>(detail::RingStep(index, n, true));
}

/// `offset` + 1 steps back from `index` (one step for an offset of 0 or less).
template <typename C>
int PreviousIndex(const C& collection, int index, int offset = 0) {
    const int n = detail::CountOf(collection);
    for (; offset > 0; --offset) index = static_cast<int>(detail::RingStep(index, n, false));
    return static_cast<int>(detail::RingStep(index, n, false));
}

/// The element one step forward from `index`; the default value when there is none there (an empty
/// collection, or an index so far outside that the step stays outside).
template <typename C>
typename C::value_type NextItem(const C& collection, int index) {
    const int at = NextIndex(collection, index);
    if (at < 0 || at >= detail::CountOf(collection)) return {};
    return collection[at];
}

/// The element one step back from `index`; the default value when there is none there.
template <typename C>
typename C::value_type PreviousItem(const C& collection, int index) {
    const int at = PreviousIndex(collection, index);
    if (at < 0 || at >= detail::CountOf(collection)) return {};
    return collection[at];
}

/// The number of single steps that lead from `a` to `b`: 0 when they are equal, and 0 when the walk never
/// meets `b` because it lies outside the collection.
template <typename C>
int BetweenCount(const C& collection, int a, int b, bool clockwise) {
    if (a == b) return 0;
    auto steps = detail::StepsUntil(detail::CountOf(collection), a, b, clockwise, [](int) {});
    return steps ? static_cast<int>(*steps) : 0;
}

/// The elements met while stepping from `a` to `b`, both excluded, in the order met. For `a` equal to `b`
/// that is every other element; empty when the walk never meets `b`.
template <typename T>
std::vector<T> BetweenItems(const std::vector<T>& list, int a, int b, bool clockwise) {
    std::vector<T> met;
    auto steps =
        detail::StepsUntil(detail::CountOf(list), a, b, clockwise, [&](int at) { met.push_back(list[at]); });
    if (!steps) met.clear();
    return met;
}

/// The same; `otherHalf` is neither read nor changed.
template <typename T>
std::vector<T> BetweenItems(const std::vector<T>& list, int a, int b, bool clockwise,
                            const std::vector<T>& /*otherHalf*/) {
    return BetweenItems(list, a, b, clockwise);
}

/// The same in the direction that needs fewer steps; a tie, `a` equal to `b` included, walks backward.
template <typename T>
std::vector<T> BetweenItems(const std::vector<T>& list, int a, int b) {
    const bool forward = BetweenCount(list, a, b, true) < BetweenCount(list, a, b, false);
    return BetweenItems(list, a, b, forward);
}

}  // namespace Gadrin

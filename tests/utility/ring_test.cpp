#include "utility/extensions/ring.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace Gadrin;

namespace {

struct IndexCase {
    int n, index, offset, next, previous;
};

// The reference: the two step rules, taken one by one.
int Walk(int n, int index, int steps, bool forward) {
    for (int i = 0; i < steps; ++i) {
        if (forward)
            index = index < n - 1 ? index + 1 : 0;
        else
            index = index > 0 ? index - 1 : n - 1;
    }
    return index;
}

}  // namespace

TEST(Ring, NextAndPreviousIndexStepOffsetPlusOneTimesAndWrap) {
    const IndexCase cases[] = {
        {5, 4, 0, 0, 3},
        {5, 4, 2, 2, 1},
        {5, 0, 0, 1, 4},
        {5, 0, 1, 2, 3},
        {5, 2, -3, 3, 1},
        {8, 7, 0, 0, 6},
        {8, 0, 0, 1, 7},
        {1, 0, 0, 0, 0},
        {1, 0, 5, 0, 0},
        // Outside the ring the same rules apply: forward from far below climbs by one, back from beyond the
        // end descends by one, forward from beyond the end and back from below 0 jump in.
        {5, -3, 0, -2, 4},
        {5, 9, 0, 0, 8},
        {5, -3, 4, 2, 0},
        {5, 9, 6, 1, 2},
    };
    for (const IndexCase& c : cases) {
        const std::vector<int> collection(c.n);
        EXPECT_EQ(NextIndex(collection, c.index, c.offset), c.next)
            << c.n << " " << c.index << " " << c.offset;
        EXPECT_EQ(PreviousIndex(collection, c.index, c.offset), c.previous)
            << c.n << " " << c.index << " " << c.offset;
        const int steps = std::max(c.offset, 0) + 1;
        EXPECT_EQ(c.next, Walk(c.n, c.index, steps, true));
        EXPECT_EQ(c.previous, Walk(c.n, c.index, steps, false));
    }
}

TEST(Ring, ItemsOneStepAwayAndTheDefaultWhenThereIsNone) {
    const std::vector<int> list{10, 11, 12};
    EXPECT_EQ(NextItem(list, 2), 10);
    EXPECT_EQ(PreviousItem(list, 0), 12);
    EXPECT_EQ(NextItem(list, 0), 11);
    EXPECT_EQ(PreviousItem(std::array<int, 3>{1, 2, 3}, 2), 2);
    EXPECT_EQ(NextItem(std::vector<int>{}, 0), 0);
    EXPECT_EQ(PreviousItem(std::vector<int>{}, 0), 0);
    // Far outside the ring a single step stays outside: there is no element to read.
    EXPECT_EQ(NextItem(list, -5), 0);
    EXPECT_EQ(PreviousItem(list, 7), 0);
}

TEST(Ring, BetweenCountsStepsAndBetweenItemsCollectsWhatLiesOnTheWay) {
    const std::vector<char> six{'a', 'b', 'c', 'd', 'e', 'f'};
    struct Case {
        int a, b;
        bool clockwise;
        int count;
        std::vector<char> items;
    };
    const Case cases[] = {
        {1, 4, true, 3, {'c', 'd'}},
        {1, 4, false, 3, {'a', 'f'}},
        {1, 3, true, 2, {'c'}},
        {4, 1, true, 3, {'f', 'a'}},
        {0, 5, false, 1, {}},
        {2, 2, true, 0, {'d', 'e', 'f', 'a', 'b'}},
        {2, 2, false, 0, {'b', 'a', 'f', 'e', 'd'}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BetweenCount(six, c.a, c.b, c.clockwise), c.count) << c.a << "->" << c.b;
        EXPECT_EQ(BetweenItems(six, c.a, c.b, c.clockwise), c.items) << c.a << "->" << c.b;
        EXPECT_EQ(BetweenItems(six, c.a, c.b, c.clockwise, std::vector<char>{'z'}), c.items);
    }
    // The shorter way; a tie walks backward.
    EXPECT_EQ(BetweenItems(six, 1, 3), (std::vector<char>{'c'}));
    EXPECT_EQ(BetweenItems(six, 1, 4), (std::vector<char>{'a', 'f'}));
    EXPECT_EQ(BetweenItems(six, 5, 1), (std::vector<char>{'a'}));
    const std::vector<int> four{0, 1, 2, 3};
    EXPECT_EQ(BetweenItems(four, 2, 2, true), (std::vector<int>{3, 0, 1}));
    EXPECT_TRUE(BetweenItems(std::vector<int>{7}, 0, 0, true).empty());
}

TEST(Ring, WalksThatNeverMeetTheirEndStillEnd) {
    const std::vector<int> four{0, 1, 2, 3};
    EXPECT_EQ(BetweenCount(four, 0, 9, true), 0);
    EXPECT_EQ(BetweenCount(four, 0, -2, false), 0);
    EXPECT_TRUE(BetweenItems(four, 1, 9, true).empty());
    EXPECT_TRUE(BetweenItems(four, 7, 7, true).empty());
    EXPECT_TRUE(BetweenItems(four, 1, 9).empty());
    EXPECT_EQ(BetweenCount(std::vector<int>{}, 0, 1, true), 0);
    // A start outside the ring walks in by the step rules; only real elements are collected.
    EXPECT_EQ(BetweenCount(four, -3, 1, true), 4);
    EXPECT_EQ(BetweenItems(four, -3, 2, true), (std::vector<int>{0, 1}));
    EXPECT_EQ(BetweenItems(four, 6, 2, false), (std::vector<int>{3}));
}

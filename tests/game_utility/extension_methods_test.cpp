#include "game_utility/extension_methods.h"

#include <gtest/gtest.h>

#include <vector>

#include "utility/extensions/ring.h"

TEST(GameExtensions, BetweenCountCountsOnlyTheElementsStrictlyBetween) {
    const std::vector<int> six{0, 1, 2, 3, 4, 5};
    struct Case {
        int a, b;
        bool clockwise;
        int game, library;
    };
    const Case cases[] = {{1, 4, true, 2, 3}, {1, 4, false, 2, 3}, {2, 2, true, 5, 0}, {5, 0, true, 0, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(velmora::BetweenCount(six, c.a, c.b, c.clockwise), c.game) << c.a << "->" << c.b;
        EXPECT_EQ(Gadrin::BetweenCount(six, c.a, c.b, c.clockwise), c.library) << c.a << "->" << c.b;
    }
    EXPECT_EQ(velmora::BetweenCount(std::vector<int>{7}, 0, 0, true), 0);
    EXPECT_EQ(velmora::BetweenCount(six, 0, 9, true), 0) << "a walk that never meets its end still ends";
    // The choice of direction is the library's: a tie walks backward.
    EXPECT_EQ(velmora::BetweenItems(six, 1, 4), (std::vector<int>{0, 5}));
}

TEST(GameExtensions, TheCarouselWrapsBothWays) {
    const std::vector<int> cells(8);
    EXPECT_EQ(velmora::NextIndex(cells, 7, 0), 0);
    EXPECT_EQ(velmora::PreviousIndex(cells, 0, 0), 7);
}

/*
 * Pins down a grid's lookups with worked numbers: it takes column count, row count, cell size and
 * origin, and the tests cover limits, ties and indices out of range.
 */
#include <gtest/gtest.h>

#include "utility/geometry/grid.h"

using Gadrin::Grid;

TEST(Grid, CountsAreClampedWhenLaidOut) {
    const Grid grid(2, 600, 1, {0, 0});
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.rowCount(), 512);
    EXPECT_EQ(grid.GetColumn(2), 2);
    EXPECT_EQ(grid.GetRow(511), 511);
    EXPECT_EQ(Grid(-4, 3, 1, {}).columnCount(), 3);
}

TEST(Grid, SnapsToTheNearestLineAndTheLowerOfTwo) {
    const Grid grid(3, 3, 2, {10, 20});
    struct Case {
        float value, row;
    };
    // The rows lie at 20, 22 and 24: 23 is midway and goes to 22, while 100 and -50 stop at the
    // outer rows.
    const Case cases[] = {{23, 22}, {100, 24}, {-50, 20}, {21.1f, 22}, {20.9f, 20}};
    for (const Case& c : cases) EXPECT_EQ(grid.GetClosetRow(c.value), c.row) << c.value;
    EXPECT_EQ(grid.GetClosetColumn(11), 10);
    EXPECT_EQ(grid.GetPoint({10.4f, 20.6f}), engine::Vector2(11, 21));
}

TEST(Grid, IndicesOutsideGiveZeroAndAnEmptyGridSnapsToZero) {
    const Grid grid(3, 3, 2, {10, 20});
    EXPECT_EQ(grid.GetRow(-1), 0);
    EXPECT_EQ(grid.GetRow(3), 0);
    EXPECT_EQ(grid.GetColumn(1), 12);
    const Grid empty;
    EXPECT_EQ(empty.size(), 1);
    EXPECT_EQ(empty.rowCount(), 0);
    // Both coordinates snap to 0, so what remains is half the cell size of 1.
    EXPECT_EQ(empty.GetPoint({5, 5}), engine::Vector2(0.5f, 0.5f));
}

TEST(Grid, RecalculateReplacesTheLayout) {
    Grid grid(5, 5, 1, {});
    grid.Recalculate(3, 4, 0.5f, {1, 1});
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.GetRow(3), 2.5f);
    EXPECT_EQ(grid.size(), 0.5f);
}

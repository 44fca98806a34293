/*
 * Checks helpers that read, draw from, shuffle, extend and copy collections and rename a map key.
 * Empty and one-element inputs are among the cases. The tests that count draws or compare orders
 * seed the shared generator first, so their results repeat from run to run.
 */
#include "utility/extensions/collection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/animation_curve.h"
#include "engine/base/random.h"

using namespace Gadrin;

TEST(Collection, LastItemAndRandomOfEmptyCollectionsGiveTheDefault) {
    EXPECT_EQ(LastItem(std::vector<int>{1, 2, 3}), 3);
    EXPECT_EQ(LastItem(std::vector<std::string>{}), "");
    const engine::Keyframe key = LastItem(std::vector<engine::Keyframe>{});
    EXPECT_EQ(key.time, 0);
    EXPECT_EQ(key.value, 0);
    EXPECT_EQ(Random(std::vector<int>{}), 0);
}

TEST(Collection, RandomDrawsEveryElementAndNoOther) {
    engine::Random::InitState(7);
    const std::array<int, 3> three{4, 5, 6};
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[Random(three)];
    // The map keeps its keys sorted, so three integer keys running from 4 to 6 can only be 4, 5
    // and 6.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.begin()->first, 4);
    EXPECT_EQ(seen.rbegin()->first, 6);
    EXPECT_EQ(Random(std::vector<int>{9}), 9);
}

TEST(Collection, ShuffleKeepsTheElementsAndVariesTheirOrder) {
    engine::Random::InitState(3);
    std::vector<int> sorted(10);
    for (int i = 0; i < 10; ++i) sorted[i] = i;
    std::vector<int> shuffled = sorted;
    bool changed = false;
    for (int round = 0; round < 5; ++round) {
        Shuffle(shuffled);
        // Sorting a copy leaves the shuffled order alone, and the next round goes on from it.
        std::vector<int> check = shuffled;
        std::sort(check.begin(), check.end());
        EXPECT_EQ(check, sorted);
        // A fair shuffle may happen to return the sorted order, so one differing round out of five
        // is enough.
        changed = changed || shuffled != sorted;
    }
    EXPECT_TRUE(changed);
    std::vector<int> one{1}, none;
    Shuffle(one);
    Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{1});
}

TEST(Collection, AddAndToListMakeNewCollections) {
    const std::array<int, 3> three{1, 2, 3};
    const std::vector<int> grown = Add(three, 4);
    EXPECT_EQ(grown, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(three.size(), 3u);
    EXPECT_EQ(ToList(three), (std::vector<int>{1, 2, 3}));
}

TEST(Collection, RenameKeyMovesTheValueAndAMissingKeyChangesNothing) {
    std::unordered_map<std::string, int> dictionary{{"a", 1}, {"b", 2}};
    // The new key is already taken: the 1 from "a" replaces the 2 under "b", and one entry
    // remains.
    RenameKey(dictionary, "a", "b");
    EXPECT_EQ(dictionary, (std::unordered_map<std::string, int>{{"b", 1}}));
    EXPECT_THROW(RenameKey(dictionary, "x", "y"), std::out_of_range);
    EXPECT_EQ(dictionary.size(), 1u);
}

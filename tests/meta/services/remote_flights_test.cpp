/*
 * Merges a remote flight list into one local character and checks which fields it may change.
 * Apply parses the text and merges it into the fixture's list, which the test then reads field by
 * field. Tuning values are taken over; unlock state and prices stay local.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/characters/character.h"
#include "meta/services/remote_stage.h"

using velmora::Character;
using velmora::RemoteStage;

namespace {

Character LocalCharacter(std::string productID) {
    Character character;
    character.productID = std::move(productID);
    // These values differ from the ones the remote document sends, so an overwrite would show.
    character.coinPrice = 300;
    character.canUnlockWithAds = true;
    character.adWatchPrice = 2;
    return character;
}

struct Flights : ::testing::Test {
    std::vector<Character> characters;

    void SetUp() override { characters.push_back(LocalCharacter("com.tornquill.velmora.flight17")); }
    void Apply(const std::string& text) {
        std::optional<RemoteStage> document = RemoteStage::Parse(text);
        // A failed ASSERT returns from this helper before the empty optional is used, but the
        // calling test goes on.
        ASSERT_TRUE(document) << text;
        document->MergeFlights(characters);
    }
};

}  // namespace

TEST_F(Flights, RetunesCharactersByRenamedIdentifierButNeverTheirUnlocks) {
    // The first entry matches although its package prefix differs. The second names an unknown
    // product and the third names none; neither adds a character, so the size stays 1.
    Apply(R"({"flights":[
        {"productID":"com.tornquill.brasken.flight17","speedMultiplier":1.4,"extraTagCount":2,
         "extraTagOnlyHelicopters":true,"unlockFromStage":3,"untagEnabled":true,"defaultCharacter":true,
         "unlocked":true,"coinPrice":1,"canUnlockWithAds":false,"adWatchPrice":0},
        {"productID":"com.tornquill.velmora.unknown","speedMultiplier":2},
        {"speedMultiplier":2}]})");
    ASSERT_EQ(characters.size(), 1u);
    const Character& c = characters[0];
    EXPECT_FLOAT_EQ(c.speedMultiplier, 1.4f);
    EXPECT_EQ(c.extraTagCount, 2);
    EXPECT_TRUE(c.extraTagOnlyHelicopters);
    EXPECT_EQ(c.unlockFromStage, 3);
    EXPECT_TRUE(c.untagEnabled);
    EXPECT_TRUE(c.defaultCharacter);
    // The document said true here, a price of 1, no ads and an ad price of 0; the local values
    // remain.
    EXPECT_FALSE(c.unlocked);
    EXPECT_EQ(c.coinPrice, 300);
    EXPECT_TRUE(c.canUnlockWithAds);
    EXPECT_EQ(c.adWatchPrice, 2);
}

/*
 * Checks that a SerializedSingleton is looked up in the global Assets store at each Instance()
 * call, under a path built from its type name, so that replacing the stored asset shows at once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "utility/misc/serialized_singleton.h"

namespace {

namespace Settings {
// The enclosing namespace does not enter the path, which is just Resources/FlightTuning.asset.
struct FlightTuning : Gadrin::SerializedSingleton<FlightTuning> {
    float speed = 1;
};
}  // namespace Settings

struct OtherAsset : engine::Asset {};

class SerializedSingletonTest : public ::testing::Test {
protected:
    // The store is global, so it is emptied here; otherwise an asset would leak into the next
    // test.
    void TearDown() override { engine::Assets::Clear(); }
};

}  // namespace

TEST_F(SerializedSingletonTest, FindsTheAssetByItsTypeNameOnEveryAccess) {
    using Settings::FlightTuning;
    EXPECT_EQ(FlightTuning::AssetPath(), "Resources/FlightTuning.asset");
    EXPECT_EQ(FlightTuning::Instance(), nullptr);

    auto first = std::make_unique<FlightTuning>();
    FlightTuning* stored = first.get();
    engine::Assets::Add("Resources/FlightTuning.asset", std::move(first));
    EXPECT_EQ(FlightTuning::Instance(), stored);

    // A replaced asset is found at once; one of another type is none.
    auto second = std::make_unique<FlightTuning>();
    FlightTuning* replaced = second.get();
    engine::Assets::Add("Resources/FlightTuning.asset", std::move(second));
    EXPECT_EQ(FlightTuning::Instance(), replaced);
    engine::Assets::Add("Resources/FlightTuning.asset", std::make_unique<OtherAsset>());
    EXPECT_EQ(FlightTuning::Instance(), nullptr);
}

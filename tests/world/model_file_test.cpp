/*
 * Feeds short model texts to ParseModel and checks both ways it can end: `model` holds the parts
 * when the text is good, and when it is bad `model` is empty and `error` starts with the name
 * passed in and a line number.
 */
#include "world/model_file.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(ModelFile, ParsesPrimitivesColoursAndMirrors) {
    const char* text =
        "# a tiny plane\r\n"
        "colour body #F4F1EA\r\n"
        "colour wing #E8553D80  # half transparent\n"
        "box body pos 0 0 0 size 4 3 18\n"
        "wedge wing pos 5 0 -1 size 8 0.8 6 rot 0 -20 10 mirror x\n";
    ModelParseResult result = ParseModel(text, "plane.model");
    ASSERT_TRUE(result.model) << result.error;
    const auto& parts = result.model->parts;
    // Two primitive lines give three parts, because `mirror x` adds a copy right after the wedge.
    // Its x goes from 5 to -5, and its turns of -20 and 10 become 20 and -10.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].primitive, Primitive::Box);
    EXPECT_EQ(parts[0].size, engine::Vector3(4, 3, 18));
    EXPECT_NEAR(parts[1].color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(parts[2].position, engine::Vector3(-5, 0, -1));
    EXPECT_EQ(parts[2].rotation, engine::Vector3(0, 20, -10)) << "a mirrored copy turns the other way";
}

TEST(ModelFile, ErrorsNameTheFileTheLineAndTheFault) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"colour a #FFF\n", "m:1: bad colour #FFF"},
        {"colour a #FFFFFF\nbox b\n", "m:2: colour 'b' is not defined above"},
        {"colour a #FFFFFF\nblob a\n", "m:2: unknown primitive 'blob'"},
        {"colour a #FFFFFF\nbox a pos 1 2\n", "m:2: pos takes three numbers"},
        {"colour a #FFFFFF\nbox a size 1 nan 1\n", "m:2: size takes three numbers"},
        {"colour a #FFFFFF\nbox a size 1 0 1\n", "m:2: sizes must be above 0"},
        {"colour a #FFFFFF\nbox a mirror w\n", "m:2: mirror takes x, y or z"},
        {"# nothing\n", "m:2: the model has no primitives"},
    };
    for (const Case& c : cases) {
        ModelParseResult result = ParseModel(c.text, "m");
        EXPECT_FALSE(result.model) << c.text;
        EXPECT_EQ(result.error, c.error) << c.text;
    }
}

/*
 * Checks the helpers that need no scene: angle wrapping, sums, number and time texts, MD5 and
 * Base64. Most tests walk a table of inputs and expected results, and those that expect a refusal
 * count the errors in a captured log. The digest and Base64 tables hold reference values, so the
 * helpers are measured against the standards and not just against each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "utility/misc/helper.h"

using namespace Gadrin;

TEST(HelperAngles, WrapIntoTheirRangesAndEndForEveryInput) {
    struct Case {
        float angle, to360, to180, to90;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The ranges include their lower end and exclude the upper one: 0 to 360, -180 to 180 and 0 to
    // 90. So 180 becomes -180 in the second result, and -540 + 720 = 180 gives the same pair.
    // Infinities have no remainder and read as 0.
    const Case cases[] = {
        {0, 0, 0, 0},    {-90, 270, -90, 0},   {180, 180, -180, 0}, {359.5f, 359.5f, -0.5f, 89.5f},
        {720, 0, 0, 0},  {-540, 180, -180, 0}, {100, 100, 100, 10}, {inf, 0, 0, 0},
        {-inf, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Helper::To360Angle(c.angle), c.to360) << c.angle;
        EXPECT_FLOAT_EQ(Helper::To180Angle(c.angle), c.to180) << c.angle;
        EXPECT_FLOAT_EQ(Helper::To90Angle(c.angle), c.to90) << c.angle;
    }
    // At this size neighbouring floats lie far more than 360 apart, so taking off one turn at a
    // time would leave the value unchanged and never end. Only the ranges are checked, since the
    // remainder depends on which float is nearest to the literal.
    for (float huge : {1e30f, -1e30f, 3e38f}) {
        EXPECT_GE(Helper::To360Angle(huge), 0);
        EXPECT_LT(Helper::To360Angle(huge), 360);
        EXPECT_GE(Helper::To180Angle(huge), -180);
        EXPECT_LT(Helper::To180Angle(huge), 180);
        EXPECT_GE(Helper::To90Angle(huge), 0);
        EXPECT_LT(Helper::To90Angle(huge), 90);
        EXPECT_LT(std::fabs(Helper::ToAngle(huge, 45)), 45.0f);
    }
    // NaN fails every comparison with a range's ends, so it needs an answer of its own, which is
    // 0.
    EXPECT_EQ(Helper::To360Angle(std::nanf("")), 0);
    EXPECT_EQ(Helper::To90Angle(std::nanf("")), 0);
}

TEST(HelperAngles, ToAngleStepsByTheOffset) {
    struct Case {
        float angle, offset, expected;
    };
    // The two ends differ: 45 steps down to 0, but -45 stays. With an offset of 0 or less the
    // angle comes back as it was, since stepping by it would never bring the angle closer.
    const Case cases[] = {{370, 0, 370}, {50, 45, 5},    {-50, 45, -5},
                          {45, 45, 0},   {-45, 45, -45}, {10, -5, 10}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Helper::ToAngle(c.angle, c.offset), c.expected) << c.angle;
}

TEST(HelperNumbers, SumsAndCathetus) {
    EXPECT_FLOAT_EQ(Helper::FindSum(std::vector<float>{0.5f, 0.25f, 1}), 1.75f);
    EXPECT_EQ(Helper::FindSum(std::vector<int>{3, -1, 4}), 6);
    EXPECT_EQ(Helper::FindSum(std::vector<int>{}), 0);
    // The hypotenuse comes first: the root of 25 - 9 is 4.
    EXPECT_FLOAT_EQ(Helper::CathetusLenght(5, 3), 4);
}

TEST(HelperNumbers, KeepSumSpreadsTheEditOverTheOthers) {
    std::vector<float> original{0.5f, 0.1f, 0.4f};
    const std::vector<float> edited{0.8f, 0.1f, 0.4f};
    Helper::KeepSum(1, edited, original);
    // The first entry rises by 0.3, so the others give up 0.025 and 0.275 to bring the sum back to
    // 1. Their shares do not follow their sizes, which would have left 0.04 and 0.16.
    EXPECT_FLOAT_EQ(original[0], 0.8f);
    EXPECT_NEAR(original[1], 0.075f, 1e-3);
    EXPECT_NEAR(original[2], 0.125f, 1e-3);
    EXPECT_NEAR(original[0] + original[1] + original[2], 1, 1.01e-4);

    std::vector<float> same{0.2f, 0.8f};
    // One vector serves as both arguments, so no entry differs, and the reference returned must be
    // the vector passed in.
    EXPECT_EQ(&Helper::KeepSum(1, same, same), &same);
    EXPECT_EQ(same, (std::vector<float>{0.2f, 0.8f}));

    std::vector<float> shorter{0.5f};
    velmora::testing::LogCapture log;
    // Three edited entries against one original: the lengths differ, so the original is left alone
    // and one error is logged.
    EXPECT_EQ(Helper::KeepSum(1, edited, shorter), (std::vector<float>{0.5f}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(HelperTexts, NormalizeFloatAbbreviatesLargeNumbers) {
    struct Case {
        float value;
        const char* text;
    };
    // The unit is chosen before rounding: 999999 is below a million, so it is 999.999 thousand and
    // rounds to 1000.0K. In the same way 999.6 stays without a unit and gives 1000. Exactly zero
    // is an empty text, while 0.3 rounds to a visible 0, and -5000 is not abbreviated.
    const Case cases[] = {{2500000, "2.5M"},
                          {1000000, "1.0M"},
                          {999999, "1000.0K"},
                          {1500, "1.5K"},
                          {1000, "1.0K"},
                          {999, "999"},
                          {999.6f, "1000"},
                          {0.3f, "0"},
                          {0, ""},
                          {-5000, "-5000"},
                          {-0.3f, "0"},
                          // Halves round away from zero, on the decimal digits: 1.25 is exact in binary.
                          {1250, "1.3K"},
                          {2450, "2.5K"},
                          {0.5f, "1"}};
    for (const Case& c : cases) EXPECT_EQ(Helper::NormalizeFloat(c.value), c.text) << c.value;
}

TEST(HelperTexts, SecondsAsAClock) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes have one digit below 60 seconds and two from there on, and hours appear at 3600:
    // 3725 = 3600 + 2 × 60 + 5. Hours do not wrap at a day, so 360000 gives 100.
    const Case cases[] = {{0, "0:00"},        {5, "0:05"},        {59, "0:59"},
                          {60, "01:00"},      {125, "02:05"},     {3599, "59:59"},
                          {3600, "01:00:00"}, {3725, "01:02:05"}, {360000, "100:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(Helper::SecondsTo_hh_mm_ss(c.seconds), c.text) << c.seconds;
}

TEST(HelperTexts, Md5MatchesTheReferenceDigests) {
    struct Case {
        const char* input;
        const char* digest;
    };
    // The two longest inputs have 62 and 80 bytes. Padding and length need at least 9 more, so 62
    // no longer fits one block of 64 bytes, and 80 exceeds a block by itself.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) EXPECT_EQ(Helper::CalculateMD5Hash(c.input), c.digest) << c.input;
    // Outside ASCII each character reads as one question mark, a character beyond 16 bits as two (its two
    // UTF-16 units): an e with an accent, the euro sign and an emoji.
    EXPECT_EQ(Helper::CalculateMD5Hash("caf\xc3\xa9"), Helper::CalculateMD5Hash("caf?"));
    // The literal is split because 1 is a hexadecimal digit and would otherwise be read as part of
    // the escape before it.
    EXPECT_EQ(Helper::CalculateMD5Hash("\xe2\x82\xac"
                                       "1"),
              Helper::CalculateMD5Hash("?1"));
    EXPECT_EQ(Helper::CalculateMD5Hash("\xf0\x9f\x98\x80"), Helper::CalculateMD5Hash("??"));
}

TEST(HelperTexts, Base64MatchesTheReferenceVectorsBothWays) {
    struct Case {
        const char* bytes;
        const char* text;
    };
    // Lengths from 0 to 6 cover each remainder by three: one byte over gives two padding signs,
    // two give one, and none gives none.
    const Case cases[] = {{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="},
                          {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        const std::string raw = c.bytes;
        const std::vector<std::uint8_t> bytes(raw.begin(), raw.end());
        EXPECT_EQ(Helper::GetBase64(bytes), c.text);
        EXPECT_EQ(Helper::GetBytes(c.text), bytes) << c.text;
    }
    // Bytes above 127 would go wrong if read as signed. The 24 bits split into 63, 63, 56 and 0,
    // which are the characters of the text below.
    const std::vector<std::uint8_t> high{0xff, 0xfe, 0x00};
    EXPECT_EQ(Helper::GetBase64(high), "//4A");
    EXPECT_EQ(Helper::GetBytes("//4A"), high);
    velmora::testing::LogCapture log;
    for (const char* bad : {"Zg=", "Z===x", "Zm9*", "Zg==Zg=="})
        EXPECT_TRUE(Helper::GetBytes(bad).empty()) << bad;
    // Empty bytes are also the right answer for an empty text, so the logged error is what marks a
    // rejected one.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
}

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/format.h"
#include "support/log_capture.h"

using engine::Format;
using engine::FormatArg;
using engine::FormatList;
using engine::FormatNumber;
using engine::LogLevel;
using velmora::testing::LogCapture;

TEST(Format, FillsTheTemplatesTheGameUses) {
    struct Case {
        const char* pattern;
        std::vector<FormatArg> args;
        const char* expected;
    };
    // A format applies to numbers only, so "text" passes through {0:00} as it is. A value that
    // rounds to zero loses its sign: -0.04 gives "0.0", not "-0.0". After a comma comes the
    // minimum width: 42 in {0,5} gets three spaces in front, while a negative width pads behind.
    const Case cases[] = {
        {"Task with id {0} not found!", {7}, "Task with id 7 not found!"},
        {"0:{0:00}", {5}, "0:05"},
        {"{0:00}:{1:00}", {2, 5}, "02:05"},
        {"{0:00}:{1:00}:{2:00}", {100, 0, 0}, "100:00:00"},
        {"{0:0.0}", {2.45f}, "2.5"},
        {"{0:0.0}", {-0.04f}, "0.0"},
        {"{0:0} M {1:0} S", {2, 5}, "2 M 5 S"},
        {"x: {0}, y: {1}, z: {2}", {0.1f, 1.5f, -3.0f}, "x: 0.1, y: 1.5, z: -3"},
        {"X: {0}, Y: {1}, Width: {2}, Height: {3}",
         {0.f, 0.25f, 576.f, 1024.f},
         "X: 0, Y: 0.25, Width: 576, Height: 1024"},
        {"PERFECT {0} +{1}", {"", "1"}, "PERFECT  +1"},
        {"{0} MORE VIDEOS TO UNLOCK", {3}, "3 MORE VIDEOS TO UNLOCK"},
        {"{0}", {true}, "True"},
        {"String \"{0}\" does not have translation for language: {1}. Check localizator.",
         {"PLAY", "de"},
         "String \"PLAY\" does not have translation for language: de. Check localizator."},
        // Source templates: doubled braces, arguments out of order, repeated and unused.
        {"{6}{4}{0}{5}{1} {2} {{ get; {3}set; }}",
         {"public ", "int", "Count", "", "    ", "", ""},
         "    public int Count { get; set; }"},
        {"{7}{4}{0}{6}{1} {2}({3})\n{4}{{\n{5}\n{4}}}",
         {"public ", "void", "Run", "", "", "", "", ""},
         "public void Run()\n{\n\n}"},
        {"\\b(?!{0})\\b\\w+", {"get|set"}, "\\b(?!get|set)\\b\\w+"},
        {" = {0}", {"5"}, " = 5"},
        {"{0,5}|{1,-5}|{0 , 3}", {42, "ab"}, "   42|ab   | 42"},
        {"{0:00}", {"text"}, "text"},
        {"no placeholders", {1}, "no placeholders"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatList(c.pattern, c.args), c.expected) << c.pattern;
    // The variadic form takes mixed argument types; a char prints as its character, not its code.
    EXPECT_EQ(Format("{0}/{1}", std::string("a"), 'b'), "a/b");
    EXPECT_EQ(Format("plain"), "plain");
    EXPECT_EQ(Format("{0}{1}", "literal", std::string_view("view")), "literalview");
}

TEST(Format, NumberFormatsRoundHalfAwayFromZeroOnDecimalDigits) {
    struct Case {
        FormatArg value;
        const char* format;
        const char* expected;
    };
    // Rounding works on the decimal digits of the value's own type: 0.95f is slightly below 0.95
    // in binary, yet gives "1.0". A comma after the last digit place divides by 1000, so 1234567
    // with "#,##0,K" becomes 1234.567 and then "1,235K". With three sections the choice follows
    // the rounded value: -0.3 rounds to 0 and takes the third, not the negative one. The two
    // 64-bit extremes need integer handling, since a double cannot hold all their digits and the
    // minimum has no positive counterpart in int64.
    const Case cases[] = {
        {7, "0000", "0007"},
        {12345, "0000", "12345"},
        {-7, "0000", "-0007"},
        {2.5, "0.0M", "2.5M"},
        {1.5, "0.0K", "1.5K"},
        {999.6, "0", "1000"},
        {0.3, "0", "0"},
        {-0.3, "0", "0"},
        {-1500.0, "0", "-1500"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.125, "0.00", "0.13"},
        {1.005, "0.00", "1.01"},  // 1.00499999999999989 in binary, 1.005 to 15 digits
        {0.95f, "0.0", "1.0"},
        {1.2345f, "0.00", "1.23"},
        {1.2345, "00.00", "01.23"},
        {1.5, "0.###", "1.5"},
        {0.5, "#.##", ".5"},
        {0, "#", ""},
        {1234567, "#,0", "1,234,567"},
        {-1234567.8, "#,0", "-1,234,568"},
        {1234.5, "#,##0.00", "1,234.50"},
        {1234567, "#,##0,K", "1,235K"},
        {0.256, "0%", "26%"},
        {5, "0 'pts'", "5 pts"},
        {5, "\\#0", "#5"},
        {5, "0;(0);zero", "5"},
        {-5, "0;(0);zero", "(5)"},
        {0, "0;(0);zero", "zero"},
        {-0.3, "0;(0);zero", "zero"},
        {12345, "0.00E+00", "1.23E+04"},
        {0.00012, "0.0e0", "1.2e-4"},
        {1234.567, "N2", "1,234.57"},
        {1234567, "N0", "1,234,567"},
        {1.005f, "F2", "1.01"},
        {3, "F1", "3.0"},
        {7, "D3", "007"},
        {-7, "d3", "-007"},
        {0.256, "P1", "25.6 %"},
        {12345.0, "E2", "1.23E+004"},
        {12345, "G3", "1.23E+04"},
        {std::numeric_limits<std::int64_t>::min(), "0", "-9223372036854775808"},
        {std::numeric_limits<std::uint64_t>::max(), "#,0", "18,446,744,073,709,551,615"},
    };
    // One capture spans the whole table: none of these formats may count as malformed.
    LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.format;
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(Format, DefaultTextIsTheShortestExactForm) {
    struct Case {
        FormatArg value;
        const char* expected;
    };
    // Float and double need different digit counts to read back exactly, so the same sum is "0.3"
    // as a float but takes 17 digits as a double. The pairs around 0.0001 and 1e15 mark where
    // plain digits give way to an exponent.
    const Case cases[] = {
        {0.1f + 0.2f, "0.3"},  {0.1 + 0.2, "0.30000000000000004"},
        {100.0f, "100"},       {-0.0, "0"},
        {1e-5, "1E-05"},       {1.5e-7f, "1.5E-07"},
        {0.0001, "0.0001"},    {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},       {1e7f, "1E+07"},
        {std::nan(""), "NaN"}, {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {false, "False"},      {-42, "-42"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, ""), c.expected) << c.expected;
}

TEST(Format, MalformedTemplatesLogOnceAndComeBackUnchanged) {
    // Each pattern is tried with a single argument, so {1} points past the end. Others fail on an
    // oversized width, precision or index, an unknown format letter, or an unclosed quote or
    // brace.
    const char* patterns[] = {
        "{0",        "{0:00",    "{",     "}",        "a}b",    "{1}",           "{x}",    "{0,}",
        "{0,99999}", "{0:N100}", "{0:Q}", "{0:'abc}", "{0:0{}", "{99999999999}", "{0:\\}",
    };
    for (const char* pattern : patterns) {
        // A fresh capture for each pattern keeps the count from including earlier errors.
        LogCapture log;
        EXPECT_EQ(Format(pattern, 1.5), pattern);
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << pattern;
        EXPECT_TRUE(log.Contains(LogLevel::Error, pattern)) << pattern;
    }
    LogCapture log;
    EXPECT_EQ(FormatNumber(2.5, "D2"), "2.5");  // D is for integers only
    // 7 reads the same in hexadecimal, so the error count below is what shows that X is refused.
    EXPECT_EQ(FormatNumber(7, "X"), "7");
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

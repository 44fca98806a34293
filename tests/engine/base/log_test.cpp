#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"

using namespace engine;

namespace {

TEST(LogSinks, ALineReachesTheSinksThereWhenItCameUnlessOneGoesBeforeItsTurn) {
    Log::SetQuiet(true);
    std::vector<std::string> heard;
    int second = 0, third = 0, added = 0;
    const int first = Log::AddSink([&](LogLevel, std::string_view line) {
        heard.push_back("first " + std::string(line));
        if (line != "one") return;
        // While the first line is written: the next sink goes, and a new one comes.
        Log::RemoveSink(second);
        added = Log::AddSink(
            [&](LogLevel, std::string_view text) { heard.push_back("added " + std::string(text)); });
    });
    second = Log::AddSink(
        [&](LogLevel, std::string_view line) { heard.push_back("second " + std::string(line)); });
    third = Log::AddSink([&](LogLevel, std::string_view line) {
        heard.push_back("third " + std::string(line));
        Log::RemoveSink(third);  // a sink may remove itself while it runs
    });
    Log::Info("one");
    Log::Info("two");
    Log::RemoveSink(first);
    Log::RemoveSink(added);
    Log::SetQuiet(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"first one", "third one", "first two", "added two"}));
}

}  // namespace

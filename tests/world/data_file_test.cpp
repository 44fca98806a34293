/*
 * Checks how the loaders of stages and strings treat the shipped JSON and broken documents. Each
 * test gets its own temporary folder; a test writes a document there, runs a loader on the folder
 * and compares the text of the DataError it throws, which for stages must hold both the fault and
 * the folder's path. The last test takes broken stage files through the whole scene build, so
 * there the error has to come out of the harness's constructor.
 */
#include "world/data_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/json.h"
#include "engine/scene/loop.h"
#include "support/harness.h"
#include "support/log_capture.h"
#include "support/play/game_fixture.h"
#include "support/temp_folder.h"
#include "world/model_mesh.h"
#include "world/world.h"

using namespace velmora;
using ::testing::HasSubstr;

namespace {

class DataFile : public ::testing::Test {
protected:
    std::string Assets() const { return folder.path() + "/"; }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // loader reads it. Writing a name again replaces the old content, which lets the cases of a
    // loop share one file name.
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name) << text;
    }
    /// The message of the DataError that `load` throws, or "" when it throws none.
    template <typename F>
    static std::string FaultOf(F&& load) {
        // Only a DataError becomes text. Any other exception leaves this function and fails the
        // test, so a parser's own exception can't pass for a reported fault.
        try {
            load();
        } catch (const world::DataError& fault) {
            return fault.what();
        }
        return "";
    }

    velmora::testing::LogCapture log;
    velmora::testing::TempFolder folder;
};

TEST_F(DataFile, TheShippedStagesAndStringsLoad) {
    const std::string assets = velmora::testing::GameFixture::AssetFolder();
    std::deque<Stage> stages = world::LoadStages(assets);
    ASSERT_GE(stages.size(), 1u);
    // The tutorial's first two goals are the first stage's first two levels: one aircraft, then two.
    ASSERT_GE(stages[0].levels.size(), 3u);
    EXPECT_EQ(stages[0].levels[0].HostageCount(), 1);
    EXPECT_EQ(stages[0].levels[1].HostageCount(), 2);
    EXPECT_FALSE(world::LoadStringTable(assets).empty());
}

TEST_F(DataFile, AFaultyStageFileNamesItselfAndTheFault) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // Messages count from 1, so the fault in stages[0].levels[0] reads "stage 1 level 1". The
    // empty level {} is valid: the cases that use it must get past it to the fault they name.
    const Case cases[] = {
        {"{\"stages\": [", "stages.json: "},
        {"[]", "stages.json: "},
        {"{\"stages\": [{\"id\": \"one\"}]}", "stages.json: "},
        {"{\"stages\": []}", "stages.json: has no stages"},
        {"{\"stages\": [{\"levels\": [{\"helicopterCount\": 0}]}]}",
         "stages.json: stage 1 level 1 asks for no aircraft"},
        {"{\"stages\": [{\"levels\": [{}], \"bossLevel\": {\"helicopterCount\": 0}}]}",
         "stages.json: the boss level of stage 1 asks for no aircraft"},
        // The ranges a server's document is held to hold for the shipped file too.
        {"{\"stages\": [{\"aircraftBurstCount\": 0, \"levels\": [{}]}]}",
         "stages.json: stage 1: \"aircraftBurstCount\" is 0, outside 1 to 20"},
        {"{\"stages\": [{\"levels\": [{}], \"bossLevel\": {\"missileLifetime\": 1e30}}]}",
         "stages.json: the boss level of stage 1: \"missileLifetime\" is 1e+30, outside 1 to 60"},
        {"{\"stages\": [{\"freezeDuration\": 1e999, \"levels\": [{}]}]}", "stages.json: Cannot read"},
    };
    for (const Case& c : cases) {
        Write("stages.json", c.text);
        const std::string fault = FaultOf([&] { world::LoadStages(Assets()); });
        EXPECT_THAT(fault, HasSubstr(c.fault)) << c.text;
        EXPECT_THAT(fault, HasSubstr(folder.path())) << "the path of the file";
    }
    // The loop left its last document behind; with it removed, the loader meets a missing file.
    std::remove((folder / "stages.json").c_str());
    EXPECT_THAT(FaultOf([&] { world::LoadStages(Assets()); }), HasSubstr("stages.json: cannot be read"));
}

TEST_F(DataFile, AStringTableMustBeAnObjectWithAList) {
    for (const char* text : {"{\"list\": [", "[]", "{\"entries\": []}", "{\"list\": {}}"}) {
        Write("strings.json", text);
        EXPECT_THAT(FaultOf([&] { world::LoadStringTable(Assets()); }), HasSubstr("strings.json: ")) << text;
    }
    // An empty list of strings is accepted, unlike an empty list of stages.
    Write("strings.json", "{\"list\": []}");
    EXPECT_EQ(FaultOf([&] { world::LoadStringTable(Assets()); }), "");
}

// The game's own boot, on a copy of the shipped assets whose stage file is broken: by stages that are gone,
// or by a number too large for any type (which the characters' reader once let escape as an exception that
// aborted the start).
TEST_F(DataFile, AFaultyStageFileStopsTheBoot) {
    const std::string shipped = velmora::testing::GameFixture::AssetFolder();
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        // The stage file must not be linked: Write would follow the link and overwrite the shipped
        // file.
        if (entry.path().filename() != "stages.json")
            std::filesystem::create_symlink(entry.path(), folder / entry.path().filename().string());
    }
    const std::string text = world::ReadDataFile(shipped, "stages.json");
    engine::json::Value document = *engine::json::Parse(text);
    document["stages"] = engine::json::Value::array();
    std::string overflowing = text;
    // The search starts at "flights" to skip any earlier speedMultiplier. If either key is missing
    // the result is npos, which the next line catches.
    const std::size_t speed = overflowing.find("\"speedMultiplier\": ", overflowing.find("\"flights\""));
    ASSERT_NE(speed, std::string::npos);
    const std::size_t value = speed + std::string("\"speedMultiplier\": ").size();
    // Swaps what stands between the key and the next comma. This is done in the text because a
    // parsed document could not carry 1e999 as a finite double.
    overflowing.replace(value, overflowing.find(',', value) - value, "1e999");
    struct Case {
        std::string text;
        const char* fault;
    };
    for (const Case& c : {Case{engine::json::Dump(document), "stages.json: has no stages"},
                          Case{overflowing, "stages.json: not JSON"}}) {
        Write("stages.json", c.text);
        std::string fault;
        try {
            velmora::testing::Harness boot(world::SceneBuilder(Assets()), world::GameModules());
        } catch (const world::DataError& error) {
            fault = error.what();
        }
        // A constructor that throws leaves no Harness to destroy, so its destructor never runs;
        // the loop is shut down by hand before the next case boots.
        engine::Loop::Shutdown();  // what the build left
        EXPECT_THAT(fault, HasSubstr(c.fault));
        EXPECT_THAT(fault, HasSubstr(folder.path())) << "the path of the file";
    }
}

}  // namespace

/*
 * Runs the directory copy on real files in a temporary folder and checks small path and text
 * helpers against fixed strings. The fixture builds a source tree before each test and removes it
 * afterwards, and the tests copy from it into sibling folders under the same root. Failures are
 * read from the captured log, since the copy reports them there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "support/log_capture.h"
#include "utility/misc/helper.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const char* text) {
    std::ofstream(path) << text;
}

class DirectoryCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder;
        // the removal below clears what an earlier process with the same id may have left.
        root = fs::temp_directory_path() / ("helper_copy_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "source" / "inner");
        Write(root / "source" / "a.txt", "a");
        Write(root / "source" / "a.txt.meta", "meta");
        Write(root / "source" / "inner" / "b.txt", "b");
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

}  // namespace

TEST_F(DirectoryCopyTest, CopiesAllButMetaFilesAndSubfoldersOnRequest) {
    Gadrin::Helper::DirectoryCopy((root / "source").string(), (root / "flat").string(), false);
    EXPECT_TRUE(fs::exists(root / "flat" / "a.txt"));
    EXPECT_FALSE(fs::exists(root / "flat" / "a.txt.meta"));
    EXPECT_FALSE(fs::exists(root / "flat" / "inner"));

    Gadrin::Helper::DirectoryCopy((root / "source").string(), (root / "deep").string(), true);
    EXPECT_TRUE(fs::exists(root / "deep" / "inner" / "b.txt"));
}

TEST_F(DirectoryCopyTest, AMissingSourceOrAnExistingFileIsLoggedAndEndsTheCopy) {
    velmora::testing::LogCapture log;
    const std::string missing = (root / "none").string();
    Gadrin::Helper::DirectoryCopy(missing, (root / "out").string(), true);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "Source directory does not exist or could not be found: " + missing);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_FALSE(fs::exists(root / "out"));

    Gadrin::Helper::DirectoryCopy((root / "source").string(), (root / "twice").string(), true);
    Write(root / "twice" / "inner" / "b.txt", "changed");
    // With a.txt gone, only inner/b.txt stands in the way of the second run. That run must bring
    // a.txt back and then fail on b.txt, which shows that a folder's files are copied before its
    // subfolders.
    fs::remove(root / "twice" / "a.txt");
    // Drops whatever the first copy logged, so the count below covers the second run alone.
    log.Clear();
    Gadrin::Helper::DirectoryCopy((root / "source").string(), (root / "twice").string(), true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(fs::exists(root / "twice" / "a.txt")) << "what was copied before stays";
    std::ifstream kept(root / "twice" / "inner" / "b.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "changed") << "never overwritten";
}

TEST(HelperPaths, RelativeAndAbsoluteFormsOfTheDataFolder) {
    EXPECT_EQ(Gadrin::Helper::ConvertLoRelativePath("Assets/Textures/a.png"), "Assets/Textures/a.png");
    EXPECT_EQ(Gadrin::Helper::relativeDataPath(), "Assets");
    EXPECT_EQ(Gadrin::Helper::ConvertToAbsolutePath("Assets/a.png"), "Assets/a.png");
    EXPECT_EQ(Gadrin::Helper::EncodeToCyrylic("привет"), "привет");
}

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "utility/misc/helper.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const char* text) {
    std::ofstream(path) << text;
}

class DirectoryCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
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

TEST_F(DirectoryCopyTest, AMissingSourceOrAnExistingFileFails) {
    try {
        Gadrin::Helper::DirectoryCopy((root / "none").string(), (root / "out").string(), true);
        ADD_FAILURE() << "a missing source must fail";
    } catch (const fs::filesystem_error& error) {
        EXPECT_NE(std::string(error.what()).find("Source directory does not exist or could not be found: "),
                  std::string::npos);
    }
    EXPECT_FALSE(fs::exists(root / "out"));
    Gadrin::Helper::DirectoryCopy((root / "source").string(), (root / "twice").string(), false);
    EXPECT_THROW(Gadrin::Helper::DirectoryCopy((root / "source").string(), (root / "twice").string(), false),
                 fs::filesystem_error);
}

TEST(HelperPaths, RelativeAndAbsoluteFormsOfTheDataFolder) {
    EXPECT_EQ(Gadrin::Helper::ConvertLoRelativePath("Assets/Textures/a.png"), "Assets/Textures/a.png");
    EXPECT_EQ(Gadrin::Helper::relativeDataPath(), "Assets");
    EXPECT_EQ(Gadrin::Helper::ConvertToAbsolutePath("Assets/a.png"), "Assets/a.png");
    EXPECT_EQ(Gadrin::Helper::EncodeToCyrylic("привет"), "привет");
}

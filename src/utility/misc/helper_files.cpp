// Paths, folder copies and the scene reload of the static helpers.

#include <filesystem>
#include <system_error>

#include "engine/scene/scene.h"
#include "utility/misc/helper.h"

namespace Gadrin::Helper {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kDataFolderLength = 6;  // "Assets"

}  // namespace

std::string ConvertLoRelativePath(std::string_view absolutepath) {
    const std::string_view rest =
        absolutepath.size() > kDataPath.size() ? absolutepath.substr(kDataPath.size()) : std::string_view();
    return "Assets" + std::string(rest);
}

std::string ConvertToAbsolutePath(std::string_view relativePath) {
    const std::string_view root =
        kDataPath.substr(0, kDataPath.size() - std::min(kDataPath.size(), kDataFolderLength));
    return std::string(root) + std::string(relativePath);
}

std::string relativeDataPath() {
    return ConvertLoRelativePath(kDataPath);
}

void DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs) {
    const fs::path source(sourceDirName), destination(destDirName);
    if (!fs::is_directory(source))
        throw fs::filesystem_error("Source directory does not exist or could not be found: " + sourceDirName,
                                   source, std::make_error_code(std::errc::no_such_file_or_directory));
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(source))
        if (entry.is_directory()) folders.push_back(entry.path());
    fs::create_directories(destination);
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".meta") continue;
        fs::copy_file(entry.path(), destination / entry.path().filename(), fs::copy_options::none);
    }
    if (!copySubDirs) return;
    for (const fs::path& folder : folders)
        DirectoryCopy(folder.string(), (destination / folder.filename()).string(), true);
}

const engine::ComponentInfo* GetType(std::string_view TypeName) {
    return engine::ComponentTypes::FindInProgram(TypeName);
}

void Restart() {
    engine::Scene::current().Reload();
}

}  // namespace Gadrin::Helper

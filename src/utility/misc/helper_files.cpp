// Paths, folder copies and the scene reload of the static helpers.

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/base/log.h"

#include "engine/scene/scene.h"
#include "utility/misc/helper.h"

namespace Gadrin::Helper {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kDataFolderLength = 6;  // "Assets"

}  // namespace

// Cuts by length alone without comparing the prefix: whatever stands in the first six characters
// gives way to "Assets", so "Assets/Art/a.png" comes back unchanged.
std::string ConvertLoRelativePath(std::string_view absolutepath) {
    const std::string_view rest =
        absolutepath.size() > kDataPath.size() ? absolutepath.substr(kDataPath.size()) : std::string_view();
    return "Assets" + std::string(rest);
}

std::string ConvertToAbsolutePath(std::string_view relativePath) {
    // kDataPath is exactly six characters long, so root is empty and the result is relativePath
    // itself. The min keeps the unsigned subtraction from wrapping should the path ever be shorter
    // than that.
    const std::string_view root =
        kDataPath.substr(0, kDataPath.size() - std::min(kDataPath.size(), kDataFolderLength));
    return std::string(root) + std::string(relativePath);
}

std::string relativeDataPath() {
    return ConvertLoRelativePath(kDataPath);
}

namespace {

/// Copies as DirectoryCopy does; false once something could not be done, which is logged, and the copy ends
/// there with what was copied before.
bool CopyFolder(const fs::path& source, const fs::path& destination, bool copySubDirs) {
    std::error_code error;
    if (!fs::is_directory(source, error)) {
        engine::Log::Error("Source directory does not exist or could not be found: {}", source.string());
        return false;
    }
    // Reads the error left by the last filesystem call, so it has to run straight after that call,
    // before another one clears or replaces the error.
    auto failed = [&](std::string_view what, const fs::path& path) {
        if (!error) return false;
        engine::Log::Error("could not {} {}: {}", what, path.string(), error.message());
        return true;
    };
    // The listing is finished before the destination is made, so a destination newly made inside
    // the source is not picked up at this level as a folder to copy.
    std::vector<fs::path> folders, files;
    // A failed open or step sets error and ends the loop; the check after it tells this apart from
    // a folder read to its end.
    for (fs::directory_iterator entry(source, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_directory()) folders.push_back(entry->path());
        if (entry->is_regular_file() && entry->path().extension() != ".meta") files.push_back(entry->path());
    }
    if (failed("read the folder", source)) return false;
    fs::create_directories(destination, error);
    if (failed("make the folder", destination)) return false;
    for (const fs::path& file : files) {
        fs::copy_file(file, destination / file.filename(), fs::copy_options::none, error);
        if (failed("copy the file to", destination / file.filename())) return false;
    }
    if (!copySubDirs) return true;
    // Subfolders follow the files of their parent, and the first failure is passed up through the
    // levels above.
    for (const fs::path& folder : folders)
        if (!CopyFolder(folder, destination / folder.filename(), true)) return false;
    return true;
}

}  // namespace

void DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs) {
    CopyFolder(sourceDirName, destDirName, copySubDirs);
}

const engine::ComponentInfo* GetType(std::string_view TypeName) {
    return engine::ComponentTypes::FindInProgram(TypeName);
}

void Restart() {
    engine::Scene::current().Reload();
}

}  // namespace Gadrin::Helper

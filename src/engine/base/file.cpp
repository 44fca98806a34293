// Whole-file operations over POSIX calls.

#include "engine/base/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/log.h"

namespace engine {

namespace {

const char* Reason() {
    return std::strerror(errno);
}

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A rename or removal lasts through a power cut only once the folder holding it is flushed.
bool FlushFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int result = ::fsync(fd);
    // Some file systems cannot flush a folder and say so; there is nothing more to do on them.
    bool flushed = result == 0 || errno == EINVAL || errno == EROFS;
    ::close(fd);
    return flushed;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string TemporaryPrefix(const std::string& path) {
    return path + ".tmp-";
}

// The file a path stands for: a symbolic link is followed (a relative target from the link's folder), so
// that a write replaces its target rather than the link. A loop of links ends after a bound; whatever is
// reached then is written like a file, which refuses in the end.
std::string Resolved(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096), '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length <= 0) break;
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    return path;
}

// Whether anything at all has the name, a dangling link included.
bool Taken(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// `path` + ".damaged", or with "-1", "-2" ... the first such name that holds nothing yet.
std::string AsideName(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int n = 1; Taken(aside); ++n) aside = path + ".damaged-" + std::to_string(n);
    return aside;
}

// A name no other writer uses: the target's name, the process and a counter.
std::string TemporaryName(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return TemporaryPrefix(path) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    // Without blocking, so that a FIFO or a device under the name cannot hold the game up; such a thing is
    // refused below, and a regular file reads the same either way.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Log::Error("Cannot open {}: {}", path, Reason());
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Log::Error("Cannot read {}: not a regular file", path);
        ::close(fd);
        return std::nullopt;
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            Log::Error("Cannot read {}: {}", path, Reason());
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

bool ReplaceFile(const std::string& named, std::string_view bytes) {
    if (named.empty()) {
        Log::Error("Cannot write a file without a name (there may be no data folder)");
        return false;
    }
    const std::string path = Resolved(named);
    const std::string temporary = TemporaryName(path);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        Log::Error("Cannot write {}: cannot create a temporary file beside it: {}", path, Reason());
        return false;
    }
    const char* step = nullptr;
    if (!WriteAll(fd, bytes))
        step = "writing";
    else if (::fsync(fd) != 0)
        step = "flushing";
    int error = errno;
    if (::close(fd) != 0 && !step) {
        step = "closing";
        error = errno;
    }
    if (!step && ::rename(temporary.c_str(), path.c_str()) != 0) {
        step = "renaming";
        error = errno;
    }
    if (step) {
        Log::Error("Cannot write {}: {} failed: {}; the old file is unchanged", path, step,
                   std::strerror(error));
        ::unlink(temporary.c_str());
        return false;
    }
    if (!FlushFolder(FolderOf(path))) {
        Log::Error("Wrote {} but could not flush its folder: {}", path, Reason());
        return false;
    }
    return true;
}

void RemoveLeftoverTemporaries(const std::string& named) {
    const std::string path = Resolved(named);
    const std::string folder = FolderOf(path);
    const std::string prefix = TemporaryPrefix(path).substr(path.find_last_of('/') + 1);
    const std::string own = prefix + std::to_string(::getpid()) + "-";
    DIR* entries = ::opendir(folder.c_str());
    if (!entries) return;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name.starts_with(prefix) && !name.starts_with(own))
            ::unlink((folder + "/" + std::string(name)).c_str());
    }
    ::closedir(entries);
}

bool DeleteFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0) {
        if (errno == ENOENT) return true;
        Log::Error("Cannot delete {}: {}", path, Reason());
        return false;
    }
    FlushFolder(FolderOf(path));
    return true;
}

bool NothingAt(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

std::optional<std::string> MoveAside(const std::string& named) {
    const std::string path = Resolved(named);
    const std::string aside = AsideName(path);
    if (!MoveFile(path, aside)) return std::nullopt;
    return aside;
}

std::optional<std::string> CopyAside(const std::string& named, std::string_view bytes) {
    const std::string aside = AsideName(Resolved(named));
    if (!ReplaceFile(aside, bytes)) return std::nullopt;
    return aside;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
    if (folder.empty()) return std::string(name);
    std::string path(folder);
    if (path.back() != '/') path += '/';
    return path + std::string(name);
}

bool MoveFile(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        Log::Error("Cannot move {} to {}: {}", from, to, Reason());
        return false;
    }
    FlushFolder(FolderOf(to));
    if (FolderOf(to) != FolderOf(from)) FlushFolder(FolderOf(from));
    return true;
}

}  // namespace engine

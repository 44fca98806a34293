#pragma once
// Whole files. ReplaceFile survives a power cut: it writes a temporary file beside the target, flushes it
// to disk, renames it over the target and flushes the folder, so the target is always either the old file
// or the new one, never a mix. A path that is a symbolic link stands for the link's target: it is written,
// cleaned up and moved aside there, and the link stays. Every failure writes one error line to the log and
// gives false (or nothing); a file that simply does not exist is not a failure to log.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The whole content; nothing when the file is missing (not logged) or cannot be read (logged). Only a
/// regular file is read, and opening never waits: a FIFO, a folder or a device is refused as unreadable.
std::optional<std::string> ReadFile(const std::string& path);
/// Makes `bytes` the whole content of `path`, creating it when missing. On failure the old file is left
/// whole and no temporary file is left behind.
bool ReplaceFile(const std::string& path, std::string_view bytes);
/// Removes the temporary files that ReplaceFile of `path` left behind in a process that died while writing
/// (this process's own are never left); the game calls it when it reads a file it replaces.
void RemoveLeftoverTemporaries(const std::string& path);
/// Removes the file; true when no file remains at `path`, also when there was none.
bool DeleteFile(const std::string& path);
/// Whether nothing is at `path`: no file, folder, FIFO or link (a dangling link counts as nothing, since a
/// write creates its target). Whatever ReadFile refuses while this is false is unreadable, not missing.
bool NothingAt(const std::string& path);
/// Moves what is at `path` to `path` + ".damaged" (or ".damaged-1", "-2" ... whichever holds nothing yet), so
/// that neither the next write nor a later damaged file destroys it; the new name, or nothing (logged).
std::optional<std::string> MoveAside(const std::string& path);
/// Writes `bytes` as a new file under the name MoveAside would choose, leaving `path` alone; the new name,
/// or nothing (logged).
std::optional<std::string> CopyAside(const std::string& path, std::string_view bytes);
/// Whether `path` names a regular file.
bool FileExists(const std::string& path);
/// `name` inside `folder`, with one separator between them whether or not the folder ends with one (a data
/// folder given by the platform does); an empty folder gives `name` alone.
std::string JoinPath(std::string_view folder, std::string_view name);
/// Renames `from` to `to`, replacing `to`; both must be on the same file system.
bool MoveFile(const std::string& from, const std::string& to);

}  // namespace engine

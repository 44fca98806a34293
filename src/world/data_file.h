#pragma once
// Reading the game's data files: a file that is missing or malformed stops the build with a DataError that
// names the file and what is wrong in it.

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "core/run/stage.h"

namespace velmora::world {

/// Runs `parse` and returns the first error line it logged ("not valid" when none), so that a parser that
/// reports its faults in the log can name them in a DataError.
std::string FirstErrorOf(const std::function<void()>& parse);

/// The whole text of `<assets><name>`; throws DataError when it cannot be read.
std::string ReadDataFile(const std::string& assets, std::string_view name);

/// The run controller's stage list from `<assets>stages.json`, a file of the remote stage document's form.
/// Whatever RemoteStage::Read refuses (a value of the wrong type or outside its range, a level asking for no
/// aircraft) is a fault, and so is a file without stages.
std::deque<Stage> LoadStages(const std::string& assets);

/// The string table `<assets>strings.json`, checked to be the table document; its text is returned.
std::string LoadStringTable(const std::string& assets);

}  // namespace velmora::world

#pragma once
// Reading the game's data files: a file that is missing or malformed stops the build with a DataError that
// names the file and what is wrong in it.

#include <deque>
#include <string>
#include <string_view>

#include "core/run/stage.h"

namespace velmora::world {

/// The whole text of `<assets><name>`; throws DataError when it cannot be read.
std::string ReadDataFile(const std::string& assets, std::string_view name);

/// The run controller's stage list from `<assets>stages.json`, a file of the remote stage document's form.
/// Besides what the document's parser refuses, a file without stages, or a level or boss level asking for
/// no aircraft (a run could never finish it), is a fault.
std::deque<Stage> LoadStages(const std::string& assets);

/// The string table `<assets>strings.json`, checked to be the table document; its text is returned.
std::string LoadStringTable(const std::string& assets);

}  // namespace velmora::world

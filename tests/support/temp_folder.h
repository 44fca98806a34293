#pragma once
// A fresh empty folder for one test, removed with everything in it afterwards.

#include <string>
#include <vector>

namespace velmora::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return _path; }
    /// `name` inside the folder.
    std::string operator/(const std::string& name) const { return _path + "/" + name; }
    /// The names in the folder, sorted.
    std::vector<std::string> Names() const;

private:
    std::string _path;
};

}  // namespace velmora::testing

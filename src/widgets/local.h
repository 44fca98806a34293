#pragma once
// The framework's hook for translating its texts; it hands every text back unchanged.

#include <string>

namespace Morvane {

class MVNLocal {
public:
    static std::string Translate(std::string text) { return text; }
};

}  // namespace Morvane

#pragma once
// What the parsers throw when a text is beyond what they will read: classes nested too deep, a text
// that would take too much work, or a line too complex for the pattern matcher.

#include <stdexcept>

namespace Fennick {

class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Fennick

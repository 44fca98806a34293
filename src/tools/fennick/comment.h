#pragma once
// A line comment among a class's members.

#include <string>

#include "tools/fennick/member.h"

namespace Fennick {

class Comment : public Member {
public:
    std::string comment;  ///< The text after the slashes.

    explicit Comment(std::string commentString);

    using Member::ToString;
    /// The slashes come first, then the indentation and the text.
    std::string ToString(int indentLevel) const override;
};

}  // namespace Fennick

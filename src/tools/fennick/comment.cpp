/*
 * Renders a class member that is a line comment: slashes, then indentation, then the stored text.
 */
#include "tools/fennick/comment.h"

#include <fmt/format.h>

#include <utility>

namespace Fennick {

Comment::Comment(std::string commentString) : comment(std::move(commentString)) {}

std::string Comment::ToString(int indentLevel) const {
    return fmt::format("//{0}{1}", GetIndentLevel(indentLevel), comment);
}

}  // namespace Fennick

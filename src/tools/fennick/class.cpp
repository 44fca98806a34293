/*
 * Builds a class's source text by appending to one string: namespace, directives, attributes,
 * header line, then members. Each member renders itself through its virtual ToString, so a nested
 * class goes through the same steps one level deeper. The setters return the class so that calls
 * can be chained.
 */
#include "tools/fennick/class.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "tools/fennick/text.h"

namespace Fennick {

Class::Class(std::string name, std::string protectionLevel, std::string prefix)
    : Member("class", std::move(name), std::move(protectionLevel), "") {
    this->prefix = std::move(prefix);
}

Class& Class::SetPrefix(std::string value) {
    prefix = std::move(value);
    return *this;
}

Class& Class::SetParentRegion(std::string value) {
    parentRegion = std::move(value);
    return *this;
}

Class& Class::SetIndentLevel(int value) {
    m_indentLevel = value;
    return *this;
}

void Class::SetBuilderCapaciy(int value) {
    // A negative capacity would turn into a huge size_t in ToString's reserve, hence the floor of
    // 0.
    m_builderCapacity = std::max(value, 0);
}

std::string Class::ToString(int level) const {
    std::string text;
    text.reserve(static_cast<size_t>(m_builderCapacity));
    if (!nameSpace.empty()) {
        // A namespace pushes the class one level in: called with level 0, the class line is at
        // level 1 and its members at 2, while the namespace's own braces stay at the left edge.
        ++level;
        text.append("namespace ").append(RemoveNewLines(nameSpace)).append("\n{\n");
    }
    std::string_view indent = GetIndentLevel(level);

    engine::Log::Info("{}", directives.size());
    for (const std::string& directive : directives) text.append(indent).append("using " + directive + ";\n");
    text.append("\n");

    for (const std::string& attribute : attributes) {
        std::string clean = RemoveNewLines(attribute);
        text.append(indent);
        // A bracket anywhere in the attribute counts as already bracketed, so `Range(0, 1)` gains
        // brackets and `[Range(0, 1)]` is kept as it is.
        if (clean.find('[') != std::string::npos)
            text.append(clean).append("\n");
        else
            text.append("[").append(clean).append("]\n");
    }

    text.append(indent).append(
        fmt::format("{0}{3}{1} {2}", GetProtectionLevel(), type, name, prefix.empty() ? "" : prefix + " "));
    if (!inherited.empty()) text.append(" : ").append(Join(inherited, ", "));
    text.append("\n");

    text.append(indent).append("{\n");
    AppendMembers(text, level + 1);
    text.append(indent).append("}\n");
    if (!nameSpace.empty()) text.append("}\n");
    return text;
}

// Without regions, members follow in list order, each with a blank line after it, and an empty
// class gets one blank line as its body.
void Class::AppendMembers(std::string& text, int level) const {
    if (regions.empty()) {
        if (members.empty()) text.append("\n");
        for (const auto& member : members) text.append(member->ToString(level)).append("\n\n");
        return;
    }
    auto inRegion = [&](const Member& member, std::string_view region) {
        return member.parentRegion == region;
    };
    bool anyOutside = false;
    for (const auto& member : members) {
        // Members whose region the class does not list, including those with none, are written
        // ahead of the blocks, so an unlisted region name never drops a member.
        if (std::ranges::find(regions, member->parentRegion) != regions.end()) continue;
        text.append(member->ToString(level)).append("\n");
        anyOutside = true;
    }
    if (anyOutside) text.append("\n");
    std::string_view indent = GetIndentLevel(level);
    // Blocks follow the order of `regions`, and members keep their list order inside each. A
    // region without members still gets its opening and closing lines.
    for (const std::string& region : regions) {
        text.append(indent).append(REGION).append(region).append("\n\n");
        for (const auto& member : members)
            if (inRegion(*member, region)) text.append(member->ToString(level)).append("\n");
        text.append("\n").append(indent).append(ENDREGION).append(region).append("\n\n");
    }
}

}  // namespace Fennick

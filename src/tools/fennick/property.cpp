/*
 * Renders a C# property over a backing field as source text. The constructor and the chained
 * setters only fill fields; ToString then picks one of four layouts from two flags: one line or
 * several, with or without a setter. Stored body lines go in ahead of the return and assignment
 * statements, which the layouts write themselves.
 */
#include "tools/fennick/property.h"

#include <fmt/format.h>

#include "tools/fennick/text.h"

namespace Fennick {

namespace {

// Empty without lines; otherwise a line feed, then each line indented and ended by a line feed.
std::string Body(const std::vector<std::string>& lines, std::string_view indent) {
    // Without lines nothing may be added, not even the line feed, so that an accessor without
    // extra lines stays compact.
    if (lines.empty()) return {};
    std::string text = "\n";
    for (const std::string& line : lines) text.append(indent).append(line).append("\n");
    return text;
}

}  // namespace

Property::Property(std::string type, std::string name, std::string protectionLevel, std::string fieldName,
                   std::string prefix, std::string setterProtection, std::string region)
    : AutoProperty(std::move(type), std::move(name), std::move(protectionLevel), std::move(setterProtection),
                   std::move(prefix), std::move(region)),
      fieldName(std::move(fieldName)) {
    // The parameters have been moved from by now, so both names must be read through `this`.
    // "Health" without a field name gives "m_health".
    if (this->fieldName.empty()) this->fieldName = "m_" + ToLower(this->name);
}

Property& Property::AddGetterBodyLine(std::string line) {
    getterBody.push_back(std::move(line));
    return *this;
}

Property& Property::AddSetterBodyLine(std::string line) {
    setterBody.push_back(std::move(line));
    return *this;
}

Property& Property::SetFieldName(std::string value) {
    fieldName = std::move(value);
    return *this;
}

Property& Property::SetReadonly(bool value) {
    readOnly = value;
    return *this;
}

Property& Property::SetOneLine(bool value) {
    m_useOneLine = value;
    return *this;
}

std::string Property::ToString(int indentLevel) const {
    std::string_view indent = GetIndentLevel(indentLevel);
    // Only the rendered name is stripped: "( m_hp )" is written as "m_hp", while fieldName keeps
    // its text.
    std::string field =
        RemoveChars(fieldName, [](char c) { return IsWhiteSpace(c) || c == '*' || c == '(' || c == ')'; });
    std::string getter = Body(getterBody, indent);
    std::string attributeLines = GetAttributes(indentLevel);
    // Arguments are numbered by hand, and a doubled brace prints one, so {{{7} is an opening brace
    // followed by the getter lines. Without a setter body to pass, the attributes are {8} here and
    // {9} in the layouts with a setter.
    if (m_useOneLine && readOnly)
        return fmt::format("{8}{5}{0}{6}{1} {2} {{ get {{{7} return {3}; }} }}", GetProtectionLevel(), type,
                           GetName(), field, GetSetter(), indent, GetPrefix(), getter, attributeLines);
    if (m_useOneLine)
        return fmt::format("{9}{5}{0}{6}{1} {2} {{ get {{{7} return {3}; }} {4}set {{{8} {3} = value; }} }}",
                           GetProtectionLevel(), type, GetName(), field, GetSetter(), indent, GetPrefix(),
                           getter, Body(setterBody, indent), attributeLines);
    if (readOnly)
        return fmt::format(
            "{8}{5}{0}{6}{1} {2} \r\n{5}{{ \r\n    {5}get \r\n    {5}{{{7}\r\n        {5}return {3};\r\n    "
            "{5}}}\r\n{5}}}",
            GetProtectionLevel(), type, GetName(), field, GetSetter(), indent, GetPrefix(), getter,
            attributeLines);
    return fmt::format(
        "{9}{5}{0}{6}{1} {2} \r\n{5}{{ \r\n    {5}get \r\n    {5}{{{7}\r\n        {5}return {3};\r\n    "
        "{5}}}\r\n    {5}{4}set \r\n    {5}{{{8}\r\n        {5}{3} = value;\r\n    {5}}}\r\n{5}}}",
        GetProtectionLevel(), type, GetName(), field, GetSetter(), indent, GetPrefix(), getter,
        Body(setterBody, indent), attributeLines);
}

}  // namespace Fennick

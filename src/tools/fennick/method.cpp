/*
 * Builds a method from its parts and renders it as source text. The shorter constructors all end
 * in the longest one, which sets the closing return from the type; SetReturnValue can replace it.
 * ToString then joins attributes, signature and braces, and takes the body from GetBody one level
 * deeper than the method.
 */
#include "tools/fennick/method.h"

#include <fmt/format.h>

#include "tools/fennick/text.h"

namespace Fennick {

Method::Parameter::Parameter(std::string type, std::string name, std::string defaultValue)
    : type(std::move(type)), name(std::move(name)) {
    if (defaultValue.empty()) return;
    // The test reads this->type because the parameter of that name has already been moved from.
    // For a string, the default none is stored as = "none" with its quotes; for an int, 3 is
    // stored as = 3.
    if (this->type == "string" && defaultValue.front() != '"')
        this->defaultValue = " = \"" + defaultValue + "\"";
    else
        this->defaultValue = " = " + defaultValue;
}

std::string Method::Parameter::ToString() const {
    // MethodParser reads an empty parameter list as one parameter without a name; its empty text
    // here makes GetParams give empty parentheses.
    if (name.empty()) return {};
    return fmt::format("{0} {1}{2}", type, name, defaultValue);
}

Method::Method() : Method("", "", "", "", "Methods", {}) {}

Method::Method(std::string type, std::string name, std::vector<Parameter> parameters)
    : Method(std::move(type), std::move(name), "", "", "", std::move(parameters)) {}

Method::Method(std::string type, std::string name, std::string prefix, std::vector<Parameter> parameters)
    : Method(std::move(type), std::move(name), std::move(prefix), "", "Methods", std::move(parameters)) {}

Method::Method(std::string type, std::string name, std::string prefix, std::string protectionLevel,
               std::string region, std::vector<Parameter> parameters)
    : Member(std::move(type), std::move(name), std::move(protectionLevel), std::move(region)),
      parameters(std::move(parameters)) {
    this->prefix = std::move(prefix);
    // An int method starts with "default(int);", semicolon included, since GetBody writes the
    // value as it stands.
    if (this->type != "void") returnValue = fmt::format("default({0});", this->type);
}

Method& Method::SetPrefix(std::string value) {
    prefix = std::move(value);
    return *this;
}

Method& Method::SetReturnValue(std::string value) {
    returnValue = WithSemicolon(std::move(value));
    return *this;
}

std::string Method::GetParams() const {
    std::vector<std::string> texts;
    for (const Parameter& parameter : parameters) texts.push_back(parameter.ToString());
    return Join(texts, ", ");
}

std::string Method::GetBody(int level) const {
    std::string_view indent = GetIndentLevel(level);
    std::vector<std::string> indented;
    // A line feed inside an entry would start a line without indentation, so it is taken out
    // before the entries are joined.
    for (const std::string& line : lines) indented.push_back(std::string(indent) + RemoveNewLines(line));
    std::string body = Join(indented, "\n");
    if (!returnValue.empty()) body.append("\n").append(indent).append("return ").append(returnValue);
    return body;
}

std::string Method::ToString(int indentLevel) const {
    return fmt::format("{7}{4}{0}{6}{1} {2}({3})\n{4}{{\n{5}\n{4}}}", GetProtectionLevel(), type, GetName(),
                       GetParams(), GetIndentLevel(indentLevel), GetBody(indentLevel + 1), GetPrefix(),
                       GetAttributes(indentLevel));
}

}  // namespace Fennick

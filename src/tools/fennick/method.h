#pragma once
// A method with its parameters, body lines and an optional closing return.

#include <string>
#include <utility>
#include <vector>

#include "tools/fennick/member.h"

namespace Fennick {

class Method : public Member {
public:
    /// One parameter: `string label = "none"`.
    struct Parameter {
        std::string type;
        std::string name;
        std::string defaultValue;  ///< Stored with its " = ", or empty for none.

        /// A string default not yet in double quotes is put in them.
        Parameter(std::string type, std::string name, std::string defaultValue = "");
        /// Empty when the parameter has no name.
        std::string ToString() const;
    };

    std::vector<Parameter> parameters;
    std::vector<std::string> lines;
    std::string returnValue;  ///< Rendered as a last "return" line when not empty.

    /// Every text empty, region "Methods".
    Method();
    /// Prefix, protection and region empty.
    Method(std::string type, std::string name, std::vector<Parameter> parameters = {});
    /// Protection empty, region "Methods".
    Method(std::string type, std::string name, std::string prefix, std::vector<Parameter> parameters);
    /// The return value is "default(type);", or empty for a void method.
    Method(std::string type, std::string name, std::string prefix, std::string protectionLevel,
           std::string region, std::vector<Parameter> parameters);

    template <typename... Text>
    Method& AddAttributes(Text&&... texts) {
        (attributes.emplace_back(std::forward<Text>(texts)), ...);
        return *this;
    }
    template <typename... P>
    Method& AddParameters(P&&... values) {
        (parameters.emplace_back(std::forward<P>(values)), ...);
        return *this;
    }
    template <typename... Text>
    Method& AddLine(Text&&... texts) {
        (lines.emplace_back(std::forward<Text>(texts)), ...);
        return *this;
    }
    Method& SetPrefix(std::string value);
    /// Stores the value with its semicolon.
    Method& SetReturnValue(std::string value);

    /// The parameters joined by ", ".
    std::string GetParams() const;
    /// The body lines indented by `level`, then the return line.
    std::string GetBody(int level) const;

    using Member::ToString;
    std::string ToString(int indentLevel) const override;
};

}  // namespace Fennick

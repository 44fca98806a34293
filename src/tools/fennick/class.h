#pragma once
// A class: its namespace, using directives, attributes, base types and members, rendered as one source
// text. Members whose region the class names are grouped into #region blocks.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "tools/fennick/member.h"

namespace Fennick {

class Class : public Member {
public:
    static constexpr std::string_view REGION = "#region ";
    static constexpr std::string_view ENDREGION = "#endregion ";

    std::string nameSpace;                ///< Wraps the class when not empty.
    std::vector<std::string> directives;  ///< Rendered as "using directive;".
    std::vector<std::string> regions;     ///< Region names, in the order their blocks render.
    std::vector<std::string> inherited;   ///< Base types.
    std::vector<std::unique_ptr<Member>> members;

    /// Type "class"; protection, prefix and region empty unless given.
    explicit Class(std::string name, std::string protectionLevel = "", std::string prefix = "");

    template <typename... Text>
    Class& AddAttribute(Text&&... texts) {
        (attributes.emplace_back(std::forward<Text>(texts)), ...);
        return *this;
    }
    /// Appends members in order; each is a std::unique_ptr<Member> or a member moved or copied in (a
    /// Class, which owns its members, is moved in).
    template <typename... M>
    Class& AddMember(M&&... values) {
        (members.push_back(Own(std::forward<M>(values))), ...);
        return *this;
    }
    /// Puts each member at the front in turn, so the last one given ends up first.
    template <typename... M>
    Class& InsertMember(M&&... values) {
        (members.insert(members.begin(), Own(std::forward<M>(values))), ...);
        return *this;
    }
    template <typename... Text>
    Class& AddDirective(Text&&... texts) {
        (directives.emplace_back(std::forward<Text>(texts)), ...);
        return *this;
    }
    template <typename... Text>
    Class& AddInherited(Text&&... texts) {
        (inherited.emplace_back(std::forward<Text>(texts)), ...);
        return *this;
    }
    template <typename... Text>
    Class& AddRegion(Text&&... texts) {
        (regions.emplace_back(std::forward<Text>(texts)), ...);
        return *this;
    }
    Class& SetPrefix(std::string value);
    Class& SetParentRegion(std::string value);
    /// Kept for callers that track it; rendering takes its level from ToString's argument.
    Class& SetIndentLevel(int value);
    /// The initial capacity of the text that ToString builds.
    void SetBuilderCapaciy(int value);

    int indentLevel() const { return m_indentLevel; }

    using Member::ToString;
    std::string ToString(int indentLevel) const override;

private:
    int m_indentLevel = 0;
    int m_builderCapacity = 10000;

    static std::unique_ptr<Member> Own(std::unique_ptr<Member> member) { return member; }
    template <typename M>
    requires std::is_base_of_v<Member, std::decay_t<M>>
    static std::unique_ptr<Member> Own(M&& member) {
        return std::make_unique<std::decay_t<M>>(std::forward<M>(member));
    }

    void AppendMembers(std::string& text, int level) const;
};

}  // namespace Fennick

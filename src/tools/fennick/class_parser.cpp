#include "tools/fennick/class_parser.h"

#include <fmt/format.h>

#include "tools/fennick/field_parser.h"
#include "tools/fennick/method_parser.h"
#include "tools/fennick/parse_work.h"
#include "tools/fennick/property_parser.h"
#include "tools/fennick/regex.h"

namespace Fennick {

using detail::Pattern;
using detail::Regex;

namespace {

using Attributes = std::vector<std::string>;

// The budget of one parse. Real classes draw up to some 200 steps a character (several MB of members,
// lines of 400,000 characters of array initialisers, string constants and calls, at the member level
// and deeper), a nested class once more for each class around it. The base is for small texts and for
// classes nested a few deep: each class line at the member level or deeper is read as a class of its
// own, again by every class around it, so each level of nesting doubles the work. Well-formed classes
// nested 8 deep are read, 10 deep are beyond the budget.
constexpr std::uint64_t kBaseSteps = 100'000'000;
constexpr std::uint64_t kStepsPerChar = 1000;
constexpr int kDeepestIndent = 65535 / Parser::SPACES_PER_TAB - detail::ParseBounds::kMaxNesting - 2;

std::string WithoutBrackets(std::string_view line) {
    // The pattern is "\s*[\[\]]". A match that starts just after whitespace could have started one
    // character earlier, so no first match does; saying so spares the matcher from trying each
    // character of a long run of whitespace that no bracket ends.
    return Pattern("(?<!\\s)\\s*[\\[\\]]").RemoveAll(line);
}

template <typename M>
void AddTakingAttributes(Class& owner, M member, Attributes& pending) {
    for (std::string& attribute : pending) member.attributes.push_back(std::move(attribute));
    pending.clear();
    owner.AddMember(std::move(member));
}

std::unique_ptr<Class> ParseClass(std::string_view source, int indent, detail::ParseBounds& bounds);

// The class that the closure of its class line holds, read by a call of its own.
std::unique_ptr<Class> ParseNested(const detail::Lines& lines, std::size_t start, int level,
                                   detail::ParseBounds& bounds) {
    std::string text = detail::ClosureString(lines, start, level);
    bounds.copied += text.size();
    std::unique_ptr<Class> nested;
    if (bounds.copied > bounds.copiedLimit || bounds.depth >= detail::ParseBounds::kMaxNesting)
        detail::WorkBudget::Current()->Spend();
    else
        nested = ParseClass(text, level, bounds);
    bounds.copied -= text.size();
    return nested;
}

// Tests every line against the member tests at level m, in their order, and adds what the first that
// holds reads. Attribute lines at level m wait for the next method, field or property.
void ReadMembers(Class& parsed, const detail::Lines& lines, int indent, detail::ParseBounds& bounds) {
    const int m = indent + 1;
    Attributes pending;
    for (std::size_t i = 0; i < lines.size() && !detail::WorkBudget::Current()->spent(); ++i) {
        std::string_view line = lines[i];
        if (Parser::IsMethod(line, m)) {
            AddTakingAttributes(parsed, detail::ParseMethod(lines, line, m), pending);
        } else if (Parser::IsClass(line, m)) {
            if (auto nested = ParseNested(lines, lines.FirstIndexOf(line), m, bounds))
                parsed.AddMember(std::unique_ptr<Member>(std::move(nested)));
        } else if (Parser::IsAttribute(line, indent)) {
            parsed.AddAttribute(WithoutBrackets(line));
        } else if (Parser::IsAttribute(line, m)) {
            pending.push_back(WithoutBrackets(line));
        } else if (Parser::IsField(line, m)) {
            if (auto field = FieldParser::Parse(line))
                AddTakingAttributes(parsed, std::move(*field), pending);
        } else if (Parser::IsOneLineProperty(line, m)) {
            if (auto property = detail::ParseProperty(lines, line, m))
                AddTakingAttributes(parsed, std::move(property->SetOneLine(true)), pending);
        } else if (Parser::IsProperty(line, m)) {
            if (auto property = detail::ParseProperty(lines, line, m))
                AddTakingAttributes(parsed, std::move(*property), pending);
        } else if (Parser::IsAutoProperty(line, m)) {
            if (auto property = PropertyParser::ParseAutoProp(line))
                AddTakingAttributes(parsed, std::move(*property), pending);
        }
    }
}

std::unique_ptr<Class> ParseClass(std::string_view source, int indent, detail::ParseBounds& bounds) {
    struct Nesting {
        detail::ParseBounds& bounds;
        explicit Nesting(detail::ParseBounds& b) : bounds(b) { ++bounds.depth; }
        ~Nesting() { --bounds.depth; }
    } nesting(bounds);

    // Each namespace line before the class line takes the class one level deeper.
    detail::Lines lines(source);
    std::string nameSpace;
    std::size_t classLine = std::string_view::npos;
    for (std::size_t i = 0; i < lines.size() && classLine == std::string_view::npos; ++i) {
        if (Parser::IsNameSpace(lines[i], indent)) {
            nameSpace = Pattern("namespace\\s(.*$)").Filter(lines[i], 0);
            ++indent;
        } else if (Parser::IsClass(lines[i], indent)) {
            classLine = i;
        }
    }
    if (classLine == std::string_view::npos) return nullptr;

    std::string_view header = lines[classLine];
    auto parsed = std::make_unique<Class>(ClassParser::GetName(header), Parser::GetProtectionLevel(header));
    parsed->SetPrefix(Parser::GetPrefix(header));
    parsed->nameSpace = nameSpace;
    parsed->directives = Parser::GetDirectives(source);
    parsed->inherited = ClassParser::GetInheritance(header);
    parsed->regions = Parser::GetRegions(source, 0);
    ReadMembers(*parsed, lines, indent, bounds);
    return parsed;
}

}  // namespace

std::unique_ptr<Class> ClassParser::Parse(std::string_view source, int indent) {
    // A pattern can ask for at most 65,535 spaces: no class is read deeper than that.
    if (indent > kDeepestIndent) return nullptr;
    detail::WorkBudget budget(kBaseSteps + kStepsPerChar * source.size());
    detail::ParseBounds bounds(source.size());
    std::unique_ptr<Class> parsed = ParseClass(source, indent, bounds);
    if (budget.spent()) return nullptr;
    return parsed;
}

std::string ClassParser::GetName(std::string_view line) {
    return Pattern("^.*\\s?class\\s(\\w+<?.*?>?)\\s").Filter(line, 0);
}

std::vector<std::string> ClassParser::GetInheritance(std::string_view line) {
    std::vector<Regex::Match> words = Pattern(fmt::format("\\b(?!{0})\\b\\w+", ALL_KEYWORDS)).SearchAll(line);
    std::vector<std::string> inherited;
    for (std::size_t i = 1; i < words.size(); ++i) inherited.push_back(detail::GroupText(line, words[i], 0));
    return inherited;
}

std::vector<std::string> ClassParser::GetAutoProperties(std::string_view body, int indent) {
    std::vector<std::string> found;
    for (const Regex::Match& match :
         Pattern(GetIndent(indent) + "\\w+.*\\}$", Regex::Anchors::kEveryLine).SearchAll(body))
        found.push_back(detail::GroupText(body, match, 0));
    return found;
}

std::vector<std::string> ClassParser::GetSubclasses(int indent, std::string_view body) {
    std::vector<std::string> found;
    const std::string pattern = fmt::format("(^\\s{{{}}}\\w*\\sclass\\s\\w*$)", SPACES_PER_TAB * indent);
    for (const Regex::Match& match : Pattern(pattern, Regex::Anchors::kEveryLine).SearchAll(body))
        found.push_back(detail::GroupText(body, match, 0));
    return found;
}

}  // namespace Fennick

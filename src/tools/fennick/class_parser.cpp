#include "tools/fennick/class_parser.h"

#include <fmt/format.h>

#include "tools/fennick/field_parser.h"
#include "tools/fennick/method_parser.h"
#include "tools/fennick/parse_error.h"
#include "tools/fennick/parse_work.h"
#include "tools/fennick/property_parser.h"
#include "tools/fennick/regex.h"
#include "tools/fennick/text.h"

namespace Fennick {

using detail::Pattern;
using detail::Terminated;

namespace {

using Attributes = std::vector<std::string>;

std::string WithoutBrackets(std::string_view line) {
    // Removes each bracket with the whitespace before it. Starts inside a run of whitespace that no
    // bracket ends would all fail, so each run is tried once, from its first character.
    const detail::Regex& bracket = Pattern("\\s*[\\[\\]]");
    std::string kept;
    std::size_t at = 0;
    while (at < line.size()) {
        if (auto match = bracket.Search(line, at, true)) {
            at = match->end();
            continue;
        }
        std::size_t next = at + 1;
        if (IsWhiteSpace(line[at]))
            while (next < line.size() && IsWhiteSpace(line[next])) ++next;
        kept.append(line.substr(at, next - at));
        at = next;
    }
    return kept;
}

// A line at exactly the member level, not deeper: a class line deeper down belongs to a nested class,
// which reads it itself.
bool AtLevel(std::string_view line, int level) {
    std::size_t spaces = static_cast<std::size_t>(Parser::SPACES_PER_TAB * level);
    return line.size() > spaces && line[spaces] != ' ';
}

// A field whose default calls something, "List<int> m_ids = new List<int>();", also looks like a
// method line; the "=" before the first parenthesis tells it apart.
bool IsInitialisedField(std::string_view line, int level) {
    std::size_t assignment = line.find('=');
    return assignment != std::string_view::npos && assignment < line.find('(') &&
           Parser::IsField(line, level);
}

template <typename M>
void AddTakingAttributes(Class& owner, M member, Attributes& pending) {
    for (std::string& attribute : pending) member.attributes.push_back(std::move(attribute));
    pending.clear();
    owner.AddMember(std::move(member));
}

std::vector<std::string> FindRegions(const detail::Lines& lines, int memberLevel) {
    // Regions at the first column, and those at the members' level, where this generator writes them.
    std::vector<std::string> regions;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> found = Parser::GetRegions(lines[i], 0);
        if (found.empty()) found = Parser::GetRegions(lines[i], memberLevel);
        regions.insert(regions.end(), found.begin(), found.end());
    }
    return regions;
}

std::unique_ptr<Class> ParseClass(std::string_view source, int indent, detail::Work& work);

// Reads every line at the member level `m` into `parsed`; attribute lines wait for the member below.
void ReadMembers(Class& parsed, const detail::Lines& lines, int indent, detail::Work& work) {
    const int m = indent + 1;
    Attributes pending;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        work.Spend(line);
        std::size_t start = lines.FirstIndexOf(line);
        if (Parser::IsMethod(line, m) && !IsInitialisedField(line, m)) {
            AddTakingAttributes(parsed, detail::ParseMethod(lines, start, m, &work), pending);
        } else if (Parser::IsClass(line, m)) {
            if (!AtLevel(line, m)) continue;
            // The nested class takes the attribute lines above it through its own text.
            pending.clear();
            if (auto nested = ParseClass(detail::ClosureString(lines, start, m, &work), m, work))
                parsed.AddMember(std::unique_ptr<Member>(std::move(nested)));
        } else if (Parser::IsAttribute(line, indent)) {
            parsed.AddAttribute(WithoutBrackets(line));
        } else if (Parser::IsAttribute(line, m)) {
            pending.push_back(WithoutBrackets(line));
        } else if (Parser::IsOneLineProperty(line, m)) {
            if (auto property = detail::ParseOneLineProperty(line))
                AddTakingAttributes(parsed, std::move(*property), pending);
        } else if (Parser::IsField(line, m)) {
            if (auto field = FieldParser::Parse(line))
                AddTakingAttributes(parsed, std::move(*field), pending);
        } else if (Parser::IsProperty(line, m)) {
            if (auto property = detail::ParseProperty(lines, start, m, &work))
                AddTakingAttributes(parsed, std::move(*property), pending);
        } else if (Parser::IsAutoProperty(line, m)) {
            if (auto property = PropertyParser::ParseAutoProp(line))
                AddTakingAttributes(parsed, std::move(*property), pending);
        }
    }
}

std::unique_ptr<Class> ParseClass(std::string_view source, int indent, detail::Work& work) {
    struct Nesting {
        detail::Work& work;
        explicit Nesting(detail::Work& w) : work(w) { ++work.depth; }
        ~Nesting() { --work.depth; }
    } nesting(work);
    if (work.depth > detail::Work::kMaxNesting)
        throw ParseError(fmt::format("classes are nested more than {} deep", detail::Work::kMaxNesting));

    // Each namespace line before the class line takes the class one level deeper.
    detail::Lines lines(source);
    std::string nameSpace;
    std::size_t classLine = std::string_view::npos;
    for (std::size_t i = 0; i < lines.size() && classLine == std::string_view::npos; ++i) {
        work.Spend(lines[i]);
        if (Parser::IsNameSpace(lines[i], indent)) {
            nameSpace = Pattern("namespace\\s(.*$)").Filter(Terminated(lines[i]), 0);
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
    parsed->regions = FindRegions(lines, indent + 1);
    ReadMembers(*parsed, lines, indent, work);
    return parsed;
}

}  // namespace

std::unique_ptr<Class> ClassParser::Parse(std::string_view source, int indent) {
    detail::Work work(source.size());
    detail::StepBudget steps(work.steps);
    return ParseClass(source, indent, work);
}

std::string ClassParser::GetName(std::string_view line) {
    return Pattern("^.*\\s?class\\s(\\w+<?.*?>?)\\s").Filter(Terminated(line), 0);
}

std::vector<std::string> ClassParser::GetInheritance(std::string_view line) {
    const detail::Regex& word = Pattern(fmt::format("\\b(?!{})\\b\\w+", ALL_KEYWORDS));
    std::vector<std::string> words;
    std::size_t at = 0;
    while (auto match = word.Search(line, at)) {
        words.push_back(detail::GroupText(line, *match, 0));
        at = match->end();
    }
    if (words.size() < 2) return {};
    return std::vector<std::string>(words.begin() + 1, words.end());
}

std::vector<std::string> ClassParser::GetAutoProperties(std::string_view body, int indent) {
    const detail::Regex& property = Pattern(GetIndent(indent) + "\\w+.*\\}$");
    std::vector<std::string> found;
    detail::Lines lines(body);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = Terminated(lines[i]);
        if (auto match = property.Search(line)) found.push_back(detail::GroupText(line, *match, 0));
    }
    return found;
}

std::vector<std::string> ClassParser::GetSubclasses(int indent, std::string_view body) {
    const detail::Regex& subclass =
        Pattern(fmt::format("(^\\s{{{}}}\\w*\\sclass\\s\\w*$)", SPACES_PER_TAB * indent));
    std::vector<std::string> found;
    detail::Lines lines(body);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = Terminated(lines[i]);
        if (auto match = subclass.Search(line)) found.push_back(detail::GroupText(line, *match, 0));
    }
    return found;
}

}  // namespace Fennick

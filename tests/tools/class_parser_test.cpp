/*
 * Checks ClassParser on C# text by comparing whole models: Parse gives a tree of members, Describe
 * prints that tree, and the tests hold the print against one written out beforehand. ReadClassFile
 * loads class files with LF endings and WithCrlf turns the same text into CRLF, so that both
 * endings are tried from one source. The expected texts take the carriage return as a format
 * argument. A long class is compared in outline, small sources written in place cover single
 * rules, and the last test turns to size, with large texts that must parse and others that must
 * give no class.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "support/log_capture.h"
#include "tools/fennick/auto_property.h"
#include "tools/fennick/class_parser.h"
#include "tools/fennick/field.h"
#include "tools/fennick/method.h"
#include "tools/fennick/property.h"

using namespace Fennick;
using velmora::testing::LogCapture;

namespace {

// Joins the texts with bars inside brackets: a and b give "[a|b]", and an empty list gives "[]". A
// bar goes in only once something has been joined, so empty texts at the front leave no trace, and
// a list of one empty text is "[]" as well.
std::string List(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : "|") + text;
    return "[" + joined + "]";
}

// Every text the model holds, one member a line, nested members indented. Parameters are counted, as an
// empty one renders as nothing.
void Describe(const Member& member, int depth, std::string& out) {
    // The indent is part of the compared text, two spaces a level. A member that lands in the
    // wrong class therefore fails the comparison even when all its own texts are right.
    out += std::string(2 * depth, ' ');
    // These texts open the line of every kind of member. The quotes make an empty text visible as
    // '' and show a carriage return that was taken along from the end of a line, as it then stands
    // before the closing quote.
    std::string line = fmt::format("'{}' '{}' protection='{}' prefix='{}' region='{}' attributes={}",
                                   member.type, member.name, member.protectionLevel, member.prefix,
                                   member.parentRegion, List(member.attributes));
    // The kind is found by trying the casts in turn, and the first that fits writes the line. A
    // class writes its own line and then comes back here for its members, one level deeper.
    if (auto* c = dynamic_cast<const Class*>(&member)) {
        out += fmt::format("class {} namespace='{}' directives={} inherited={} regions={}\n", line,
                           c->nameSpace, List(c->directives), List(c->inherited), List(c->regions));
        for (const auto& nested : c->members) Describe(*nested, depth + 1, out);
    } else if (auto* p = dynamic_cast<const Property*>(&member)) {
        out += fmt::format("property {} setter='{}' field='{}' {} {} getter={} setter-body={}\n", line,
                           p->setterProtection, p->fieldName, p->readOnly ? "read-only" : "read-write",
                           p->useOneLine() ? "one-line" : "multi-line", List(p->getterBody),
                           List(p->setterBody));
    } else if (auto* a = dynamic_cast<const AutoProperty*>(&member)) {
        out += fmt::format("auto-property {} setter='{}'\n", line, a->setterProtection);
    } else if (auto* f = dynamic_cast<const Field*>(&member)) {
        out += fmt::format("field {} default='{}'\n", line, f->defaultFieldValue);
    } else if (auto* m = dynamic_cast<const Method*>(&member)) {
        // A method declared with empty parentheses holds one empty parameter, so it prints
        // "parameters=1[]", while two parameters print as "parameters=2[int a|int b]". Without the
        // number, one empty parameter and none at all would look the same.
        std::vector<std::string> parameters;
        for (const Method::Parameter& parameter : m->parameters) parameters.push_back(parameter.ToString());
        out += fmt::format("method {} parameters={}{} lines={} return='{}'\n", line, parameters.size(),
                           List(parameters), List(m->lines), m->returnValue);
    }
}

// The form the tests call. No class is a result like any other and prints as "none", so a case can
// expect it in the same column as a full model, and a null pointer is never followed.
std::string Describe(const Class* parsed) {
    if (!parsed) return "none";
    std::string out;
    Describe(*parsed, 0, out);
    return out;
}

// Puts a carriage return before each line feed: "a\nb" becomes "a\r\nb". The input must have plain
// LF endings, as an existing "\r\n" would come out as "\r\r\n"; ReadClassFile checks that for the
// class files.
std::string WithCrlf(std::string_view text) {
    std::string crlf;
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

// Reads in binary mode, so the bytes arrive as they are stored and no platform changes the line
// endings the tests depend on. A file that cannot be opened gives an empty string, which
// ReadClassFile reports.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The lines, each followed by `ending`, as Describe lists them.
std::string Joined(const std::vector<std::string>& lines, std::string_view ending) {
    // The ending goes before the bar, since it belongs to the line: the lines a and b with "\r"
    // give "a\r|b\r". There are no brackets around the result, so the model that takes it writes
    // them itself.
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "|") + line + std::string(ending);
    return joined;
}

std::string ReadClassFile(const char* name) {
    std::string text = ReadFile(std::string("tests/tools/data/classes/") + name);
    // The path is relative, so the tests must run from the folder that holds "tests"; from
    // anywhere else the text is empty and this line says which file was not read. It is an EXPECT
    // because the fatal ASSERT macros can only stand in functions that return void.
    EXPECT_FALSE(text.empty()) << name;
    EXPECT_EQ(text.find('\r'), std::string::npos) << name << " is kept with LF line endings";
    return text;
}

}  // namespace

// The models below follow the steps by hand. Lines keep their carriage returns, so in CRLF text the
// class name, which must be followed by whitespace, is found, and the texts taken up to the end of a
// line end with "\r". The byte-order mark stays in the first line, where no pattern needs it.
TEST(ClassParser, ReadsRealClassFilesAsTheirLinesStand) {
    LogCapture log;
    struct Case {
        const char* file;
        bool crlf;
        // The complete print that Describe must give, down to spaces and line ends; "none" where
        // the text holds no class.
        std::string model;
    };
    // A format string for the body of the longer Humanize: {0} is the carriage return or nothing,
    // and a doubled brace stands for a single one, so "{{{0}|" gives a brace, the ending and the
    // bar. It is no compile-time constant, which is why it goes through fmt::runtime below.
    const std::string byteRateHumanize =
        "TimeSpan displayInterval;{0}|string displayUnit;{0}|if (timeUnit == TimeUnit.Second){0}|{{{0}|"
        "displayInterval = TimeSpan.FromSeconds(1);{0}|displayUnit = \"s\";{0}|}}{0}|"
        "else if (timeUnit == TimeUnit.Minute){0}|{{{0}|displayInterval = TimeSpan.FromMinutes(1);{0}|"
        "displayUnit = \"min\";{0}|}}{0}|else if (timeUnit == TimeUnit.Hour){0}|{{{0}|"
        "displayInterval = TimeSpan.FromHours(1);{0}|displayUnit = \"hour\";{0}|}}{0}|else{0}|{{{0}|"
        "throw new NotSupportedException(\"timeUnit must be Second, Minute, or Hour\");{0}|}}{0}|"
        "return new ByteSize(Size.Bytes / Interval.TotalSeconds * displayInterval.TotalSeconds){0}|"
        ".Humanize(format) + '/' + displayUnit;{0}";
    auto byteRate = [&](const char* name, const char* cr) {
        // Here {0} is the carriage return, {1} the class name and {2} the finished Humanize body.
        // The constructor has no return type, so its "public" is expected both as the type and as
        // the protection. Default values stay inside the parameter texts, and they tell the two
        // Humanize methods apart. The return statements are expected among the lines, while
        // return='' stays empty.
        return fmt::format(
            "class 'class' '{1}' protection='public' prefix='' region='' attributes=[] "
            "namespace='Humanizer.Bytes{0}' directives=[System|Humanizer.Localisation] inherited=[] "
            "regions=[]\n"
            "  auto-property 'ByteSize' 'Size' protection='public' prefix='' region='Properties' "
            "attributes=[] "
            "setter='private'\n"
            "  auto-property 'TimeSpan' 'Interval' protection='public' prefix='' region='Properties' "
            "attributes=[] setter='private'\n"
            "  method 'public' 'ByteRate' protection='public' prefix='' region='Methods' attributes=[] "
            "parameters=2[ByteSize size|TimeSpan interval] lines=[this.Size = size;{0}|"
            "this.Interval = interval;{0}] return=''\n"
            "  method 'string' 'Humanize' protection='public' prefix='' region='Methods' attributes=[] "
            "parameters=1[TimeUnit timeUnit = TimeUnit.Second] lines=[return Humanize(null, timeUnit);{0}] "
            "return=''\n"
            "  method 'string' 'Humanize' protection='public' prefix='' region='Methods' attributes=[] "
            "parameters=2[string format|TimeUnit timeUnit = TimeUnit.Second] lines=[{2}] return=''\n",
            cr, name, fmt::format(fmt::runtime(byteRateHumanize), cr));
    };
    // "internal" is a prefix word, found first; it is no keyword of the base-type reader, so it takes
    // the place of the class name there.
    auto regexOptions = [](const char* name, const char* cr) {
        // The method is the static constructor: "static" serves as its type and its prefix, and
        // its empty parentheses count as one parameter. The class has no base list, yet inherited
        // holds its own name, for the reason given above.
        return fmt::format(
            "class 'class' '{1}' protection='internal' prefix='internal' region='' attributes=[] "
            "namespace='Humanizer{0}' directives=[System|System.Text.RegularExpressions] "
            "inherited=[RegexOptionsUtil] regions=[]\n"
            "  method 'static' 'RegexOptionsUtil' protection='' prefix='static' region='Methods' "
            "attributes=[] parameters=1[] lines=[Compiled = Enum.TryParse(\"Compiled\", out RegexOptions "
            "compiled) ? compiled : RegexOptions.None;{0}] return=''\n"
            "  auto-property 'RegexOptions' 'Compiled' protection='public' prefix='static' "
            "region='Properties' attributes=[] setter=''\n",
            cr, name);
    };
    // Of a field's first two words, "private" is the protection and "static" the prefix: "readonly" takes
    // the type's place and the type the name's. The lines of the nested class's members are at its own
    // member level only.
    auto dutch = [](const char* name, const char* cr) {
        // The body without the braces that open and close the method itself; inner braces are
        // lines of their own. Indentation is gone, and a carriage return, where there is one,
        // stays. The "{0}" in the "min" line is C# text: it survives because this string only ever
        // goes into fmt as an argument, never as a format.
        const std::string convert = Joined({"if (input > Int32.MaxValue || input < Int32.MinValue)",
                                            "{",
                                            "throw new NotImplementedException();",
                                            "}",
                                            "var number = (int)input;",
                                            "if (number == 0)",
                                            "{",
                                            "return UnitsMap[0];",
                                            "}",
                                            "if (number < 0)",
                                            "{",
                                            "return string.Format(\"min {0}\", Convert(-number));",
                                            "}",
                                            "var word = \"\";",
                                            "foreach (var m in Hunderds)",
                                            "{",
                                            "var divided = number / m.Value;",
                                            "if (divided <= 0)",
                                            "{",
                                            "continue;",
                                            "}",
                                            "if (divided == 1 && !m.DisplayOneUnit)",
                                            "{",
                                            "word += m.Name;",
                                            "}",
                                            "else",
                                            "{",
                                            "word += Convert(divided) + m.Prefix + m.Name;",
                                            "}",
                                            "number %= m.Value;",
                                            "if (number > 0)",
                                            "{",
                                            "word += m.Postfix;",
                                            "}",
                                            "}",
                                            "if (number > 0)",
                                            "{",
                                            "if (number < 20)",
                                            "{",
                                            "word += UnitsMap[number];",
                                            "}",
                                            "else",
                                            "{",
                                            "var tens = TensMap[number / 10];",
                                            "var unit = number % 10;",
                                            "if (unit > 0)",
                                            "{",
                                            "var units = UnitsMap[unit];",
                                            "var trema = units.EndsWith(\"e\");",
                                            "word += units + (trema ? \"ën\" : \"en\") + tens;",
                                            "}",
                                            "else",
                                            "{",
                                            "word += tens;",
                                            "}",
                                            "}",
                                            "}",
                                            "return word;"},
                                           cr);
        // Comment lines inside a body are kept like code, in their places. The lambda in the
        // foreach line and the calls in it start no member of their own, as the line belongs to
        // the body being read.
        const std::string ordinal =
            Joined({"var word = Convert(number);",
                    "foreach (var kv in OrdinalExceptions.Where(kv => word.EndsWith(kv.Key)))", "{",
                    "// replace word with exception",
                    "return word.Substring(0, word.Length - kv.Key.Length) + kv.Value;", "}", "// achtste",
                    "// twintigste, dertigste, veertigste, ...", "// honderdste, duizendste, ...",
                    "if (word.LastIndexOfAny(EndingCharForSte) == (word.Length - 1))", "{",
                    "return word + \"ste\";", "}", "return word + \"de\";"},
                   cr);
        auto property = [](const char* type, const char* property) {
            // Four spaces of indent, because these are members of the nested class: two levels at
            // two spaces each. The empty setter text is the same for all five properties made with
            // it.
            return fmt::format(
                "    auto-property '{}' '{}' protection='public' prefix='' region='Properties' "
                "attributes=[] setter=''\n",
                type, property);
        };
        // The name {1} is that of the nested class. It ends its line in the source, so it is empty
        // with LF and "Fact" with CRLF. The outer name is followed by a space and is the same in
        // both, so it is written out. The arrays' default texts begin at the space before "=" and
        // stop before the semicolon, so they hold no carriage return.
        return fmt::format(
                   "class 'class' 'DutchNumberToWordsConverter' protection='internal' prefix='internal' "
                   "region='' "
                   "attributes=[] namespace='Humanizer.Localisation.NumberToWords{0}' "
                   "directives=[System|System.Collections.Generic|System.Linq] "
                   "inherited=[DutchNumberToWordsConverter|GenderlessNumberToWordsConverter] regions=[]\n"
                   "  field 'readonly' 'string[]' protection='private' prefix='static' region='Fields' "
                   "attributes=[] "
                   "default=' = {{ \"nul\", \"een\", \"twee\", \"drie\", \"vier\", \"vijf\", \"zes\", "
                   "\"zeven\", "
                   "\"acht\", \"negen\", \"tien\", \"elf\", \"twaalf\", \"dertien\", \"veertien\", "
                   "\"vijftien\", "
                   "\"zestien\", \"zeventien\", \"achttien\", \"negentien\" }}'\n"
                   "  field 'readonly' 'string[]' protection='private' prefix='static' region='Fields' "
                   "attributes=[] "
                   "default=' = {{ \"nul\", \"tien\", \"twintig\", \"dertig\", \"veertig\", \"vijftig\", "
                   "\"zestig\", \"zeventig\", \"tachtig\", \"negentig\" }}'\n"
                   "  class 'class' '{1}' protection='private' prefix='' region='' attributes=[] "
                   "namespace='' "
                   "directives=[] inherited=[] regions=[]\n",
                   cr, name) +
               property("int", "Value") + property("string", "Name") + property("string", "Prefix") +
               property("string", "Postfix") + property("bool", "DisplayOneUnit") +
               fmt::format(
                   "  method 'string' 'Convert' protection='public' prefix='override' region='Methods' "
                   "attributes=[] parameters=1[long input] lines=[{}] return=''\n"
                   "  field 'readonly' 'char[]' protection='private' prefix='static' region='Fields' "
                   "attributes=[] default=' = {{ 't', 'g', 'd' }}'\n"
                   "  method 'string' 'ConvertToOrdinal' protection='public' prefix='override' "
                   "region='Methods' attributes=[] parameters=1[int number] lines=[{}] return=''\n",
                   convert, ordinal);
    };
    // Each file comes twice, first as stored and then as CRLF. Both rows use the same builder, so
    // they can differ only in the carriage returns and in the class name passed in. A change to
    // the parser that moves one row and not its partner has touched the handling of line ends.
    const Case cases[] = {
        {"DutchNumberToWordsConverter.cs", false, dutch("", "")},
        {"DutchNumberToWordsConverter.cs", true, dutch("Fact", "\r")},
        {"ByteRate.cs", false, byteRate("", "")},
        {"ByteRate.cs", true, byteRate("ByteRate", "\r")},
        {"RegexOptionsUtil.cs", false, regexOptions("", "")},
        {"RegexOptionsUtil.cs", true, regexOptions("RegexOptionsUtil", "\r")},
        // A struct: no class line.
        {"ByteSize.cs", false, "none"},
        {"ByteSize.cs", true, "none"},
    };
    for (const Case& c : cases) {
        std::string text = ReadClassFile(c.file);
        if (c.crlf) text = WithCrlf(text);
        // What Parse returns is a temporary that lives until this whole comparison is done, so the
        // plain pointer from get() is still good while Describe reads it.
        EXPECT_EQ(Describe(ClassParser::Parse(text).get()), c.model) << c.file << (c.crlf ? " as CRLF" : "");
    }
}

// A longer real class, held in outline: every method's body by its count of lines and its first and
// last. Its text holds letters beyond ASCII, in strings only. A property line without a semicolon
// begins its enum, whose members become getter lines.
TEST(ClassParser, ReadsARealClassWithAnEnumAndAConstructorCallInOutline) {
    LogCapture log;
    // Cuts the methods at the top level down to a line each, and leaves fields, properties and
    // nested classes to Describe, which prints them in full, methods of a nested class included.
    // front() and back() need a method with at least one line; the shortest expected here,
    // ConvertToOrdinal, has exactly one, so its first and last are the same.
    auto outline = [](const Class& parsed) {
        std::string out;
        for (const auto& member : parsed.members) {
            if (auto* m = dynamic_cast<const Method*>(member.get())) {
                out +=
                    fmt::format("method '{}' '{}' {} parameters, {} lines: '{}' to '{}'\n", m->type, m->name,
                                m->parameters.size(), m->lines.size(), m->lines.front(), m->lines.back());
            } else {
                std::string described;
                Describe(*member, 0, described);
                out += described;
            }
        }
        return out;
    };
    // The string serves as text and as switch: it is put into the expected model, and its first
    // character, zero for "", tells whether the source is converted.
    for (const char* cr : {"", "\r"}) {
        std::string text = ReadClassFile("HebrewNumberToWordsConverter.cs");
        if (*cr) text = WithCrlf(text);
        std::unique_ptr<Class> parsed = ClassParser::Parse(text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->name, "HebrewNumberToWordsConverter");
        // The class's own name stands before its base for the same reason as in the test above:
        // "internal" has taken the place of the name when the base types are read.
        EXPECT_EQ(parsed->inherited, (std::vector<std::string>{"HebrewNumberToWordsConverter",
                                                               "GenderedNumberToWordsConverter"}));
        EXPECT_EQ(parsed->directives,
                  (std::vector<std::string>{"System", "System.Collections.Generic", "System.Globalization"}));
        // The arrays of words: "readonly" in the type's place and the type in the name's.
        auto units = [](const char* values) {
            // The doubled braces print as single ones with a space inside, so the value "a" ends
            // the line with default=' = { a }'. All three arrays are alike apart from their words.
            return fmt::format(
                "field 'readonly' 'string[]' protection='private' prefix='static' region='Fields' "
                "attributes=[] default=' = {{ {} }}'\n",
                values);
        };
        // The members in source order. The enum's name runs to the end of its line, so with CRLF
        // both "Group" and the field name, the same word with a small first letter, carry the
        // carriage return. Its getter lines keep four spaces of indent, unlike method lines. The
        // constructor's call of its base comes first among its lines, which makes two with the
        // assignment. "private readonly" puts "readonly" in the prefix, so the type and name of
        // _culture fall in their proper places.
        EXPECT_EQ(
            outline(*parsed),
            units("\"אפס\", \"אחת\", \"שתיים\", \"שלוש\", \"ארבע\", \"חמש\", \"שש\", \"שבע\", "
                  "\"שמונה\", \"תשע\", \"עשר\"") +
                units("\"אפס\", \"אחד\", \"שניים\", \"שלושה\", \"ארבעה\", \"חמישה\", \"שישה\", "
                      "\"שבעה\", \"שמונה\", \"תשעה\", \"עשרה\"") +
                units("\"עשר\", \"עשרים\", \"שלושים\", \"ארבעים\", \"חמישים\", \"שישים\", \"שבעים\", "
                      "\"שמונים\", \"תשעים\"") +
                "field 'CultureInfo' '_culture' protection='private' prefix='readonly' region='Fields' "
                "attributes=[] "
                "default=''\n"
                "class 'class' 'DescriptionAttribute' protection='private' prefix='' region='' attributes=[] "
                "namespace='' directives=[] inherited=[Attribute] regions=[]\n"
                "  auto-property 'string' 'Description' protection='public' prefix='' region='Properties' "
                "attributes=[] setter=''\n" +
                fmt::format(
                    "  method 'public' 'DescriptionAttribute' protection='public' prefix='' region='Methods' "
                    "attributes=[] parameters=1[string description] lines=[Description = description;{0}] "
                    "return=''\n"
                    "property 'enum' 'Group{0}' protection='private' prefix='' region='Properties' "
                    "attributes=[] "
                    "setter='' field='group{0}' read-only multi-line getter=[    Thousands = 1000,{0}|"
                    "    [Description(\"מיליון\")]{0}|    Millions = 1000000,{0}|    "
                    "[Description(\"מיליארד\")]{0}|"
                    "    Billions = 1000000000{0}] setter-body=[]\n"
                    "method 'public' 'HebrewNumberToWordsConverter' 1 parameters, 2 lines: "
                    "': base(GrammaticalGender.Feminine){0}' to '_culture = culture;{0}'\n"
                    "method 'string' 'Convert' 2 parameters, 72 lines: "
                    "'if (input > Int32.MaxValue || input < Int32.MinValue){0}' to 'return string.Join(\" "
                    "\", parts);{0}'\n"
                    "method 'string' 'ConvertToOrdinal' 2 parameters, 1 lines: "
                    "'return number.ToString(_culture);{0}' to 'return number.ToString(_culture);{0}'\n"
                    "method 'void' 'ToBigNumber' 3 parameters, 12 lines: "
                    "'// Big numbers (million and above) always use the masculine form{0}' to "
                    "'parts.Add(@group.Humanize());{0}'\n"
                    "method 'void' 'ToThousands' 2 parameters, 17 lines: "
                    "'var thousands = number / (int)Group.Thousands;{0}' to '}}{0}'\n"
                    "method 'void' 'ToHundreds' 2 parameters, 15 lines: "
                    "'// For hundreds, Hebrew is using the feminine form{0}' to '}}{0}'\n",
                    cr))
            << (*cr ? "as CRLF" : "as LF");
    }
}

// Small classes, each read by hand through the steps. Class names are followed by a base list, as a
// name at the end of an LF line is empty.
TEST(ClassParser, ReadsEveryLineThroughTheMemberTestsInTheirOrder) {
    // Builds the line of a class without protection, prefix or namespace. The arguments come in
    // another order than they are printed: attributes are passed last and printed before inherited
    // and regions. No indent is added, so the models below write two spaces for each level in
    // front of it.
    auto head = [](const char* name, const char* inherited, const char* regions = "",
                   const char* attributes = "") {
        return fmt::format(
            "class 'class' '{}' protection='' prefix='' region='' attributes=[{}] namespace='' "
            "directives=[] inherited=[{}] regions=[{}]\n",
            name, attributes, inherited, regions);
    };
    // The counterpart of head for a member. `kind` brings its own trailing space, as in "method ",
    // and `rest` is all that follows the attributes, which differs from kind to kind. The line end
    // is added here.
    auto member = [](const char* kind, const char* type, const char* name, const char* region,
                     const char* rest, const char* attributes = "") {
        return fmt::format("{}'{}' '{}' protection='' prefix='' region='{}' attributes=[{}] {}\n", kind, type,
                           name, region, attributes, rest);
    };
    // One small source and the print expected of it; `name` says what rule the case holds and is
    // shown when it fails.
    struct Case {
        const char* name;
        std::string source, model;
    };
    // In the first case "int m_ids = Make();" becomes a method named Make without a type. It has
    // no body, so it reads on to the braces of Run and takes "int Run()" and "return 1;" as its
    // lines. Run is still read from its own line afterwards, so "return 1;" is expected in both.
    // With CRLF the two comment lines also open classes, and in each of them "return 1;" reads as
    // a field of type "return" named "1". In the properties case Count finds m_value, the field
    // that Value returns, by the same reading on.
    const Case cases[] = {
        {"comment lines ending in class are no class lines; a call after = makes a method",
         "class A : Base\n{\n    /// Reads the <see cref=\"B\"/> class\n    // the base class\n"
         "    int m_ids = Make();\n    int Run()\n    {\n        return 1;\n    }\n}\n",
         head("A", "Base") + "  " +
             member("method ", "", "Make", "Methods",
                    "parameters=1[] lines=[int Run()|return 1;] return=''") +
             "  " + member("method ", "int", "Run", "Methods", "parameters=1[] lines=[return 1;] return=''")},
        {"before a carriage return they are, and read the member lines below them",
         WithCrlf("class A : Base\n{\n    /// Reads the <see cref=\"B\"/> class\n    // the base class\n"
                  "    int m_ids = Make();\n    int Run()\n    {\n        return 1;\n    }\n}\n"),
         head("A", "Base") + "  " + head("", "the|see|cref|B") + "    " +
             member("field ", "return", "1", "Fields", "default=''") + "  " + head("", "base") + "    " +
             member("field ", "return", "1", "Fields", "default=''") + "  " +
             member("method ", "", "Make", "Methods",
                    "parameters=1[] lines=[int Run()\r|return 1;\r] return=''") +
             "  " +
             member("method ", "int", "Run", "Methods", "parameters=1[] lines=[return 1;\r] return=''")},
        // A class line deeper than the member level is a class too, read on to the brace lines at that
        // level (here the end of the text), so it is read again by each class around it. The attribute
        // above a nested class is its own and stays pending for the next member.
        {"nested classes",
         "class Outer : Base\n{\n    [Serializable]\n    class Inner : Base\n    {\n        class Deep : "
         "Base\n"
         "        {\n            int d;\n        }\n    }\n    int after;\n}\n",
         head("Outer", "Base") + "  " + head("Inner", "Base", "", "Serializable") + "    " +
             head("Deep", "Base") + "      " + member("field ", "int", "d", "Fields", "default=''") + "  " +
             head("Deep", "Base") + "    " + head("Deep", "Base") + "      " +
             member("field ", "int", "d", "Fields", "default=''") + "  " +
             member("field ", "int", "after", "Fields", "default=''", "Serializable")},
        // A one-line property with a semicolon is a field: the field test comes first. One without is read
        // through its closure, which runs on through the next member; a lone set word is a getter line.
        {"properties",
         "class P : Base\n{\n    public int Count { get { return m_count } }\n    public int Value\n    {\n"
         "        get\n        {\n            return m_value;\n        }\n        set\n        {\n"
         "            m_value = value;\n        }\n    }\n    public int Title { get { return m_title; } "
         "}\n}\n",
         head("P", "Base") +
             "  property 'int' 'Count' protection='public' prefix='' region='Properties' attributes=[] "
             "setter='' "
             "field='m_value' read-only one-line getter=[    get|    set|        m_value = value;] "
             "setter-body=[]\n"
             "  property 'int' 'Value' protection='public' prefix='' region='Properties' attributes=[] "
             "setter='' "
             "field='m_value' read-only multi-line getter=[    set|        m_value = value;] setter-body=[]\n"
             "  field 'int' 'Title' protection='public' prefix='' region='Fields' attributes=[] "
             "default=''\n"},
        {"regions are those at the first column",
         "#region Top\nclass R : Base\n{\n    #region Fields\n    int a;\n    #endregion Fields\n}\n#region "
         "Last\n",
         head("R", "Base", "Top|Last") + "  " + member("field ", "int", "a", "Fields", "default=''")},
    };
    // The whole print is compared, so a member too many fails a case just as a missing or misread
    // one does.
    for (const Case& c : cases) EXPECT_EQ(Describe(ClassParser::Parse(c.source).get()), c.model) << c.name;
}

namespace {

// Reserves the full length first, so that building texts of hundreds of thousands of characters
// does not copy them again and again. A count of zero gives an empty text.
std::string Repeat(std::string_view unit, std::size_t count) {
    std::string text;
    text.reserve(unit.size() * count);
    for (std::size_t i = 0; i < count; ++i) text += unit;
    return text;
}

// Classes C0, C1 and so on, each inside the one before, four spaces further in and with one field.
// For a depth of 2, C0 holds f0 and C1, and C1 holds f1.
std::string NestedClasses(int depth) {
    std::string text;
    for (int d = 0; d < depth; ++d) {
        std::string indent(4 * d, ' ');
        text += fmt::format("{0}class C{1} : Base\n{0}{{\n{0}    int f{1};\n", indent, d);
    }
    // Closes from the innermost class outwards, each brace at the indent of its own class. The
    // parser ends a member at brace lines of its level, so a brace at another indent would change
    // which class ends there.
    for (int d = depth - 1; d >= 0; --d) text += std::string(4 * d, ' ') + "}\n";
    return text;
}

}  // namespace

// The parse is bounded so that no text makes it hang; real classes, however large, are within the
// bounds, and a text beyond them gives none, with nothing logged and nothing thrown.
TEST(ClassParser, ReadsLargeRealClassesAndGivesNoneForTextBeyondItsBounds) {
    LogCapture log;
    // The members of a real class, many times over, with lines of a few hundred thousand characters at
    // the member level and in a method.
    const std::string byteRate = ReadClassFile("ByteRate.cs");
    // The slice runs from the first summary that opens with "Quantity" up to the closing braces of
    // class and namespace. It holds the five members that the first test lists for this file and
    // no class line, so it can be repeated inside a single class.
    const std::size_t from = byteRate.find("        /// <summary>\n        /// Quantity");
    const std::size_t to = byteRate.rfind("    }\n}");
    // A text that find does not meet gives npos, the largest possible position, so a lost start
    // mark fails here before substr could throw on it.
    ASSERT_LT(from, to);
    // Each copy with a method that holds a using declaration, which reads as a directive.
    const std::string save =
        "        public void Save(string path)\n        {\n            using var file = File.Create(path);\n"
        "            Write(file);\n        }\n";
    // Five members from the file and Save make six a copy, or 9,000 for the 1,500 copies. The
    // counts and indices checked below rest on that product.
    std::string members = Repeat(byteRate.substr(from, to - from) + save, 1500);
    // The 60,000 numbers with their commas make one line of about 409,000 characters. It holds no
    // parentheses, so it is read as a field, unlike the next one.
    std::string table = "        private static readonly int[] Table = { ";
    for (int i = 0; i < 60000; ++i) table += fmt::format("{}, ", i);
    // A line with a call is a method line, and one of many calls must not make the method test try
    // every pair of parentheses: read as a method named after the last call, it runs on to the next brace
    // lines at its level, those of Sum.
    std::string facts = "        private static readonly Fact[] Facts = { ";
    // These 15,000 calls give a line of about 244,000 characters with as many pairs of
    // parentheses.
    for (int i = 0; i < 15000; ++i) facts += fmt::format("new Fact({}), ", i);
    // The order here fixes the indices checked below: Table, Facts, Blob and Sum follow the copies
    // as members 9000 to 9003. Blob is a string of 320,000 characters, and the return line in Sum
    // has 40,000 calls in about 360,000 characters, this time inside a method body.
    members += table + "};\n" + facts + "};\n        private const string Blob = \"" +
               Repeat("0123456789abcdef", 20000) + "\";\n" +
               "        public int Sum()\n        {\n            return " + Repeat("Get(1) + ", 40000) +
               "0;\n        }\n";
    const std::string big =
        "namespace Humanizer\n{\n    public class Big : Base\n    {\n" + members + "    }\n}\n";
    // Keeps the test honest about its size. The four long lines bring about 1.33 million
    // characters and the copies must supply the rest, so a class file cut much shorter would fail
    // here and not quietly make the test easier.
    ASSERT_GT(big.size(), 3'000'000u);
    for (const std::string& text : {big, WithCrlf(big)}) {
        // Declared outside the macro, so that the result of the parse can still be looked at after
        // the check for exceptions.
        std::unique_ptr<Class> parsed;
        EXPECT_NO_THROW(parsed = ClassParser::Parse(text));
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->name, "Big");
        // The text has no using lines at its top, so these are the "using var file" lines of the
        // 1,500 Save methods, one from each copy.
        EXPECT_EQ(parsed->directives.size(), 1500u);
        // An ASSERT, because the lines below index into the list up to its last element, and a
        // shorter list would be read past its end.
        ASSERT_EQ(parsed->members.size(), 6u * 1500 + 4);
        // Of the first two words, "private" is the protection and "static" the prefix: the type and name
        // follow them.
        EXPECT_EQ(parsed->members[6 * 1500]->name, "int[]");
        EXPECT_EQ(parsed->members[6 * 1500 + 1]->name, "Fact");
        // Blob has only "const" between its protection and its type, so type and name fall in
        // their places here, where Table and Facts show their type as the name.
        EXPECT_EQ(parsed->members[6 * 1500 + 2]->name, "Blob");
        EXPECT_EQ(parsed->members[6 * 1500 + 3]->name, "Sum");
    }
    // Eight levels are still within the bounds. As the work doubles with each level, the twelve
    // used further down cost about sixteen times as much, 2 to the power of 4, and must be
    // refused.
    EXPECT_TRUE(ClassParser::Parse(NestedClasses(8)));
    // Taking the brackets out of an attribute line must not try each character of a long run of
    // whitespace in it.
    std::unique_ptr<Class> spaced =
        ClassParser::Parse("class A : Base\n{\n    [" + std::string(200000, ' ') + "x]\n    int after;\n}\n");
    ASSERT_TRUE(spaced);
    // The attribute line is no member itself: it waits for the next one, so the field after it is
    // the only entry and carries the attribute.
    ASSERT_EQ(spaced->members.size(), 1u);
    // Only whitespace before a bracket goes with it.
    EXPECT_EQ(spaced->members[0]->attributes, std::vector<std::string>{std::string(200000, ' ') + "x"});

    // A class line and its opening brace. The cases below add their own bodies to it, and the last
    // parse uses it as it stands.
    const std::string open = "class A : Base\n{\n";
    struct Case {
        const char* name;
        std::string text;
    };
    // Three ways to make a modest text expensive. In the first, each of the 20,000 lines starts a
    // method that runs through all the lines after it, close to 200 million line visits in all.
    // The last has 300,000 letters without a space, so nothing in the line tells a matcher where
    // one word ends and the next begins.
    const Case beyond[] = {
        // Each member reads on to the end of the text.
        {"members without braces", open + Repeat("    void Run()\n", 20000) + "}\n"},
        // Each class line reads the deeper ones again: the work doubles with each level.
        {"classes nested deep", NestedClasses(12)},
        {"a line that makes the matcher try every split of it",
         open + "    " + std::string(300000, 'a') + ";\n}\n"},
    };
    for (const Case& c : beyond) {
        std::unique_ptr<Class> parsed;
        // Both halves matter: going beyond a bound must not come out as an exception, and the
        // result must be no class at all, not one that holds the members read up to that point.
        EXPECT_NO_THROW(parsed = ClassParser::Parse(c.text)) << c.name;
        EXPECT_FALSE(parsed) << c.name;
    }
    std::unique_ptr<Class> deep;
    // The text is only two lines long, so this case does not rest on its size: with 1 << 20, or
    // 1,048,576, as the second argument, the answer must be none as well.
    EXPECT_NO_THROW(deep = ClassParser::Parse(open, 1 << 20));
    EXPECT_FALSE(deep);
    // The capture was set up before the first parse of this test, so this covers the large classes
    // that were read as well as the texts that were refused.
    EXPECT_TRUE(log.lines().empty());
}

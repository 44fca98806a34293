#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "support/log_capture.h"
#include "tools/fennick/auto_property.h"
#include "tools/fennick/class_parser.h"
#include "tools/fennick/comment.h"
#include "tools/fennick/field.h"
#include "tools/fennick/method.h"
#include "tools/fennick/parse_error.h"
#include "tools/fennick/property.h"

using namespace Fennick;
using velmora::testing::LogCapture;

namespace {

std::string List(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : "|") + text;
    return "[" + joined + "]";
}

// Every text the model holds, one member a line, nested members indented.
void Describe(const Member& member, int depth, std::string& out) {
    out += std::string(2 * depth, ' ');
    std::string line = fmt::format("'{}' '{}' protection='{}' prefix='{}' region='{}' attributes={}",
                                   member.type, member.name, member.protectionLevel, member.prefix,
                                   member.parentRegion, List(member.attributes));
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
        std::vector<std::string> parameters;
        for (const Method::Parameter& parameter : m->parameters) parameters.push_back(parameter.ToString());
        out += fmt::format("method {} parameters={} lines={} return='{}'\n", line, List(parameters),
                           List(m->lines), m->returnValue);
    } else if (auto* comment = dynamic_cast<const Comment*>(&member)) {
        out += fmt::format("comment {} text='{}'\n", line, comment->comment);
    }
}

std::string Describe(const Class* parsed) {
    if (!parsed) return "none";
    std::string out;
    Describe(*parsed, 0, out);
    return out;
}

std::string WithCrlf(std::string_view text) {
    std::string crlf;
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

std::string ReadFixture(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ClassParserTest : public ::testing::Test {
protected:
    LogCapture log;  // rendering logs each class's directive count
};

}  // namespace

TEST_F(ClassParserTest, ReadsARealisticSourceWithEitherLineEndingAndWritesItBack) {
    const std::string source = ReadFixture("tests/tools/data/hangar_view.cs");
    ASSERT_FALSE(source.empty());
    ASSERT_EQ(source.find('\r'), std::string::npos) << "the fixture is kept with LF line endings";

    const std::string model =
        "class 'class' 'HangarView' protection='public' prefix='sealed' region='' "
        "attributes=[Serializable|DisallowMultipleComponent] namespace='Velmora.Hangar' "
        "directives=[System|System.Collections.Generic|UnityEngine] inherited=[MonoBehaviour|IHangarView] "
        "regions=[Fields|Properties|Methods]\n"
        "  field 'int' 'm_slots' protection='private' prefix='' region='Fields' "
        "attributes=[SerializeField|Range(1, 8)] default=' = 4'\n"
        "  field 'string' 's_title' protection='private' prefix='static' region='Fields' attributes=[] "
        "default=''\n"
        "  field 'float' 'm_scale' protection='protected' prefix='readonly' region='Fields' attributes=[] "
        "default=' = 1.5f'\n"
        "  field 'List<string>' 'm_names' protection='private' prefix='' region='Fields' attributes=[] "
        "default=' = new List<string>()'\n"
        "  auto-property 'int' 'Count' protection='public' prefix='' region='Properties' attributes=[] "
        "setter='private'\n"
        "  property 'string' 'Title' protection='public' prefix='' region='Properties' attributes=[] "
        "setter='' "
        "field='s_title' read-only one-line getter=[] setter-body=[]\n"
        "  property 'float' 'Speed' protection='public' prefix='' region='Properties' attributes=[] "
        "setter='protected' field='m_speed' read-write one-line getter=[] setter-body=[]\n"
        "  property 'int' 'Slots' protection='public' prefix='' region='Properties' "
        "attributes=[Tooltip(\"Hangar slots\")] setter='' field='m_slots' read-write multi-line getter=[] "
        "setter-body=[        m_slots = Mathf.Clamp(value, 1, 8);]\n"
        "  property 'bool' 'IsFull' protection='public' prefix='' region='Properties' attributes=[] "
        "setter='' "
        "field='m_names.Count >= m_slots' read-only multi-line getter=[        Refresh();] setter-body=[]\n"
        "  method 'void' 'Open' protection='public' prefix='' region='Methods' "
        "attributes=[ContextMenu(\"Open\")] parameters=[string label = \"Main\"|int floor = 0] "
        "lines=[m_names.Add(label);|if (floor > 0)|{|Debug.Log(label);|}] return=''\n"
        "  method 'int' 'Land' protection='protected' prefix='override' region='Methods' attributes=[] "
        "parameters=[int runway] lines=[return runway + m_slots;] return=''\n"
        "  method 'void' 'Refresh' protection='private' prefix='static' region='Methods' attributes=[] "
        "parameters=[] lines=[] return=''\n"
        "  class 'class' 'Slot' protection='private' prefix='' region='' attributes=[Serializable] "
        "namespace='' "
        "directives=[] inherited=[] regions=[]\n"
        "    field 'int' 'index' protection='public' prefix='' region='Fields' attributes=[] default=''\n"
        "    field 'string' 'label' protection='public' prefix='' region='Fields' attributes=[] "
        "default=' = \"free\"'\n";
    const std::string rendered =
        "namespace Velmora.Hangar\n"
        "{\n"
        "    using System;\n"
        "    using System.Collections.Generic;\n"
        "    using UnityEngine;\n"
        "\n"
        "    [Serializable]\n"
        "    [DisallowMultipleComponent]\n"
        "    public sealed class HangarView : MonoBehaviour, IHangarView\n"
        "    {\n"
        "\n"
        "        [Serializable]\n"
        "        private class Slot\n"
        "        {\n"
        "            public int index;\n"
        "\n"
        "            public string label = \"free\";\n"
        "\n"
        "        }\n"
        "\n"
        "\n"
        "        #region Fields\n"
        "\n"
        "        [SerializeField]\n"
        "        [Range(1, 8)]\n"
        "        private int m_slots = 4;\n"
        "        private static string s_title;\n"
        "        protected readonly float m_scale = 1.5f;\n"
        "        private List<string> m_names = new List<string>();\n"
        "\n"
        "        #endregion Fields\n"
        "\n"
        "        #region Properties\n"
        "\n"
        "        public int Count { get; private set; }\n"
        "        public string Title { get { return s_title; } }\n"
        "        public float Speed { get { return m_speed; } protected set { m_speed = value; } }\n"
        "        [Tooltip(\"Hangar slots\")]\n"
        "        public int Slots \r\n"
        "        { \r\n"
        "            get \r\n"
        "            {\r\n"
        "                return m_slots;\r\n"
        "            }\r\n"
        "            set \r\n"
        "            {\n"
        "                m_slots = Mathf.Clamp(value, 1, 8);\n"
        "\r\n"
        "                m_slots = value;\r\n"
        "            }\r\n"
        "        }\n"
        "        public bool IsFull \r\n"
        "        { \r\n"
        "            get \r\n"
        "            {\n"
        "                Refresh();\n"
        "\r\n"
        "                return m_names.Count>=m_slots;\r\n"
        "            }\r\n"
        "        }\n"
        "\n"
        "        #endregion Properties\n"
        "\n"
        "        #region Methods\n"
        "\n"
        "        [ContextMenu(\"Open\")]\n"
        "        public void Open(string label = \"Main\", int floor = 0)\n"
        "        {\n"
        "            m_names.Add(label);\n"
        "            if (floor > 0)\n"
        "            {\n"
        "            Debug.Log(label);\n"
        "            }\n"
        "        }\n"
        "        protected override int Land(int runway)\n"
        "        {\n"
        "            return runway + m_slots;\n"
        "        }\n"
        "        private static void Refresh()\n"
        "        {\n"
        "\n"
        "        }\n"
        "\n"
        "        #endregion Methods\n"
        "\n"
        "    }\n"
        "}\n";

    for (const std::string& text : {source, WithCrlf(source)}) {
        std::unique_ptr<Class> parsed = ClassParser::Parse(text);
        EXPECT_EQ(Describe(parsed.get()), model);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->ToString(), rendered);
    }
}

TEST_F(ClassParserTest, TheEndOfALineCountsAsWhitespace) {
    // The class name and the lone accessor words end their lines.
    const std::string source =
        "class Mend\n"
        "{\n"
        "    public int Value\n"
        "    {\n"
        "        // read through the field\n"
        "        get\n"
        "        {\n"
        "            return m_value;\n"
        "        }\n"
        "        set\n"
        "        {\n"
        "            m_value = value;\n"
        "        }\n"
        "    }\n"
        "}\n";
    const std::string model =
        "class 'class' 'Mend' protection='' prefix='' region='' attributes=[] namespace='' directives=[] "
        "inherited=[] regions=[]\n"
        "  property 'int' 'Value' protection='public' prefix='' region='Properties' attributes=[] setter='' "
        "field='m_value' read-write multi-line getter=[] setter-body=[        m_value = value;]\n";
    EXPECT_EQ(Describe(ClassParser::Parse(source).get()), model);
    EXPECT_EQ(Describe(ClassParser::Parse(WithCrlf(source)).get()), model);
}

TEST_F(ClassParserTest, NestedClassesAreReadOnceAndKeepTheirAttributes) {
    const std::string source =
        "class Outer\n"
        "{\n"
        "    [Serializable]\n"
        "    class Inner\n"
        "    {\n"
        "        class Deep\n"
        "        {\n"
        "            int d;\n"
        "        }\n"
        "    }\n"
        "    int after;\n"
        "}\n";
    EXPECT_EQ(
        Describe(ClassParser::Parse(source).get()),
        "class 'class' 'Outer' protection='' prefix='' region='' attributes=[] namespace='' directives=[] "
        "inherited=[] regions=[]\n"
        "  class 'class' 'Inner' protection='' prefix='' region='' attributes=[Serializable] namespace='' "
        "directives=[] inherited=[] regions=[]\n"
        "    class 'class' 'Deep' protection='' prefix='' region='' attributes=[] namespace='' directives=[] "
        "inherited=[] regions=[]\n"
        "      field 'int' 'd' protection='' prefix='' region='Fields' attributes=[] default=''\n"
        "  field 'int' 'after' protection='' prefix='' region='Fields' attributes=[] default=''\n");
}

TEST_F(ClassParserTest, FindsTheClassLineOrNone) {
    EXPECT_EQ(ClassParser::Parse(""), nullptr);
    EXPECT_EQ(ClassParser::Parse("using System;\nint x;\n"), nullptr);
    // Each namespace line takes the class one level deeper; a class line may sit deeper still.
    std::unique_ptr<Class> inner =
        ClassParser::Parse("namespace A\n{\n    namespace B\n    {\n            class C\n");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->name, "C");
    EXPECT_EQ(inner->nameSpace, "B");
    // Members sit one level below the class line's level: 4 spaces here, so 8 is too deep.
    std::unique_ptr<Class> plain = ClassParser::Parse("class P\n{\n    int a;\n        int b;\n}\n");
    ASSERT_TRUE(plain);
    ASSERT_EQ(plain->members.size(), 1u);
    EXPECT_EQ(plain->members[0]->name, "a");
}

TEST_F(ClassParserTest, ReadsBackWhatItWrites) {
    Class written("Written", "public");
    written.nameSpace = "Velmora";
    written.AddDirective("System")
        .AddAttribute("Serializable")
        .AddInherited("Base")
        .AddRegion("Fields", "Properties", "Methods");
    // Members outside the regions render first, so the nested class comes first.
    written.AddMember(
        std::move(Class("Slot", "private").AddMember(Field("int", "index", "public"))),
        Field("int", "m_count", "private", "", "3").AddAttributes("SerializeField"),
        Field("List<int>", "m_ids", "private", "readonly", "new List<int>()"),
        AutoProperty("int", "Total", "public", "private"),
        Property("int", "Count", "public", "m_count").SetReadonly(true).SetOneLine(true),
        Property("int", "Limit", "public", "m_limit", "", "protected").SetOneLine(true),
        Property("int", "Peak", "public", "m_peak").SetReadonly(true),
        Method("void", "Reset", "", "public", "Methods", {{"int", "to"}, {"string", "why", "none"}})
            .AddLine("m_count = to;"));
    std::unique_ptr<Class> read = ClassParser::Parse(written.ToString());
    EXPECT_EQ(Describe(read.get()), Describe(&written));
}

TEST_F(ClassParserTest, BadInputGivesAClassNoneOrAClearError) {
    enum Outcome { kClass, kNone, kError };
    auto repeat = [](std::string_view unit, std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) text += unit;
        return text;
    };
    auto nested = [](int depth) {
        std::string text;
        for (int d = 0; d < depth; ++d) {
            std::string indent(4 * d, ' ');
            text += fmt::format("{0}class C{1}\n{0}{{\n{0}    int f{1};\n", indent, d);
        }
        for (int d = depth - 1; d >= 0; --d) text += std::string(4 * d, ' ') + "}\n";
        return text;
    };
    std::mt19937 random(7);
    std::string binary(1 << 16, '\0');
    for (char& c : binary) c = static_cast<char>(random());
    const std::size_t mebibyte = 1 << 20;
    const std::string open = "class A\n{\n";

    struct Case {
        const char* name;
        std::string text;
        Outcome outcome;
        const char* error = "";
    };
    const Case cases[] = {
        {"empty", "", kNone},
        {"binary", binary, kNone},
        {"binary with a class", "class Z\n{\n    " + binary + "\n}\n", kClass},
        {"a megabyte line", std::string(mebibyte, 'a'), kNone},
        {"a megabyte member line", open + "    " + std::string(mebibyte, 'a') + "\n}\n", kError,
         "too complex"},
        {"a megabyte of spaces in an attribute", open + "    [" + std::string(mebibyte, ' ') + "x]\n}\n",
         kClass},
        {"a megabyte of using", repeat("using ", mebibyte / 6), kNone},
        {"too deep", nested(129), kError, "nested more than 128 deep"},
        {"members without braces", open + repeat("    void Run()\n", 100000) + "}\n", kError, "braces"},
        {"long word lines", open + repeat("    " + std::string(1000, 'a') + "\n", 1000) + "}\n", kError,
         "pattern steps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            std::unique_ptr<Class> parsed = ClassParser::Parse(c.text);
            EXPECT_EQ(parsed ? kClass : kNone, c.outcome);
        } catch (const ParseError& error) {
            EXPECT_EQ(c.outcome, kError) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }

    // A hundred deep, every class holds its field and the next class.
    std::unique_ptr<Class> outer = ClassParser::Parse(nested(100));
    ASSERT_TRUE(outer);
    const Class* level = outer.get();
    for (int d = 0; d < 100; ++d) {
        ASSERT_TRUE(level) << d;
        EXPECT_EQ(level->name, "C" + std::to_string(d));
        ASSERT_EQ(level->members.size(), d < 99 ? 2u : 1u) << d;
        EXPECT_EQ(level->members[0]->name, "f" + std::to_string(d));
        level = d < 99 ? dynamic_cast<const Class*>(level->members[1].get()) : nullptr;
    }
}

#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/fennick/class_parser.h"
#include "tools/fennick/field_parser.h"
#include "tools/fennick/method_parser.h"
#include "tools/fennick/property_parser.h"

using namespace Fennick;

using Strings = std::vector<std::string>;

TEST(Parser, LineTestsRequireTheExactIndentation) {
    using Test = bool (*)(std::string_view, int);
    struct Case {
        const char* name;
        Test test;
        std::string line;
        int indent;
        bool expected;
    };
    const Case cases[] = {
        {"method", Parser::IsMethod, "    void Run()", 1, true},
        {"method too deep", Parser::IsMethod, "        void Run()", 1, false},
        {"method with arguments", Parser::IsMethod, "    int Sum(int a, int b)", 1, true},
        {"class deeper", Parser::IsClass, "        public class Inner", 1, true},
        {"class too shallow", Parser::IsClass, "class Inner", 1, false},
        // Each pattern sees the line as it stands: whitespace must follow "class", and a carriage
        // return is whitespace.
        {"class word at the end", Parser::IsClass, "    // the base class", 1, false},
        {"class word before a carriage return", Parser::IsClass, "    // the base class\r", 1, true},
        {"method with a default call", Parser::IsMethod, "    int x = Count();", 1, true},
        {"attribute", Parser::IsAttribute, "    [SerializeField]", 1, true},
        {"attribute too deep", Parser::IsAttribute, "        [SerializeField]", 1, false},
        {"field", Parser::IsField, "    private int m_x;", 1, true},
        {"field is no auto-property", Parser::IsField, "    public int X { get; set; }", 1, false},
        {"auto-property", Parser::IsAutoProperty, "    public int X { get; set; }", 1, true},
        {"one-line property", Parser::IsOneLineProperty, "    public int X { get { return m_x; } }", 1, true},
        {"property", Parser::IsProperty, "    public int X", 1, true},
        {"property is no class", Parser::IsProperty, "    public class X\r", 1, false},
        {"property before a carriage return", Parser::IsProperty, "    public int X\r", 1, true},
        {"namespace", Parser::IsNameSpace, "namespace Velmora.Hangar", 0, true},
        {"namespace indented", Parser::IsNameSpace, "    namespace Velmora", 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.test(c.line, c.indent), c.expected) << c.name;
    // Without an indentation, a method line must end with a line feed.
    EXPECT_FALSE(Parser::IsMethod("        void Run()"));
    EXPECT_TRUE(Parser::IsMethod("        void Run()\n"));
    EXPECT_FALSE(Parser::IsMethod("        int x;\n"));
    EXPECT_TRUE(Parser::IsClass("   sealed class A"));
    EXPECT_EQ(Parser::GetIndent(0), "^");
    EXPECT_EQ(Parser::GetIndent(2), "^[ ]{8}");
}

TEST(Parser, WordTestsAndReadersMatchInsideLongerWords) {
    EXPECT_TRUE(Parser::IsKeyword("settings"));
    EXPECT_FALSE(Parser::IsKeyword("Mono"));
    EXPECT_TRUE(Parser::IsPrefix("static"));
    EXPECT_FALSE(Parser::IsPrefix("public"));
    EXPECT_TRUE(Parser::IsProtectionKeyword("publicity"));
    EXPECT_EQ(Parser::GetProtectionLevel("    protected internal void F()"), "protected");
    EXPECT_EQ(Parser::GetPrefix("    public void Prevent()"), "event");
    EXPECT_EQ(Parser::GetPrefix("    public int x;"), "");
}

TEST(ClassParser, ReadsTheClassLine) {
    struct Case {
        std::string line, name;
        Strings bases;
    };
    const Case cases[] = {
        {"public class Foo : Bar, IBaz", "Foo", {"Bar", "IBaz"}},
        {"    public sealed class Foo<T> : Base<T>", "Foo<T>", {"T", "Base", "T"}},
        // "internal" is no keyword to the base-type reader, so it takes the place of the name.
        {"internal class Foo : Bar", "Foo", {"Foo", "Bar"}},
        {"class Foo : settingsBase, Bar", "Foo", {"Bar"}},
        // The name must be followed by whitespace: a carriage return or a line feed will do, the end of
        // the text will not.
        {"public class Foo", "", {}},
        {"public class Foo\r", "Foo", {}},
        {"public class Foo\n", "Foo", {}},
        {"class Foo<T> where T : class ", "Foo<T>", {"T", "where", "T"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassParser::GetName(c.line), c.name) << c.line;
        EXPECT_EQ(ClassParser::GetInheritance(c.line), c.bases) << c.line;
    }
}

TEST(MethodParser, ReadsTheSignature) {
    const std::string line = "    public static List<int> Find(int count, string label = hello)";
    EXPECT_EQ(MethodParser::GetName(line), "Find");
    EXPECT_EQ(MethodParser::GetType(line), "List<int>");
    EXPECT_EQ(MethodParser::GetParameters(line), (Strings{"int count", "string label = hello"}));
    // An empty list holds one empty parameter, which renders as nothing.
    EXPECT_EQ(MethodParser::GetParameters("    void Run()"), Strings{""});
    EXPECT_EQ(MethodParameterParser::Parse("").ToString(), "");
    EXPECT_EQ(MethodParser::GetReturnValue("return x;"), "x;");

    Method::Parameter label = MethodParameterParser::Parse("string label = hello");
    EXPECT_EQ(label.type, "string");
    EXPECT_EQ(label.name, "label");
    EXPECT_EQ(label.ToString(), "string label = \"hello\"");
    EXPECT_EQ(MethodParameterParser::Parse("int n").ToString(), "int n");
}

TEST(MethodParser, TakesTheBodyLinesWithoutTheirIndentation) {
    const std::string body =
        "class A\n{\n    private int Land(int runway)\n    {\n        if (runway > 0)\n        {\n"
        "            Touch();\n        }\n\n        return runway;\n    }\n    void After()\n    {\n    "
        "}\n}\n";
    Method land = MethodParser::Parse(body, "    private int Land(int runway)", 1);
    EXPECT_EQ(land.name, "Land");
    EXPECT_EQ(land.type, "int");
    EXPECT_EQ(land.protectionLevel, "private");
    EXPECT_EQ(land.returnValue, "");
    ASSERT_EQ(land.parameters.size(), 1u);
    EXPECT_EQ(land.parameters[0].ToString(), "int runway");
    EXPECT_EQ(land.lines, (Strings{"if (runway > 0)", "{", "Touch();", "}", "return runway;"}));
    EXPECT_EQ(MethodParser::Parse(body, "    void Missing()", 1).name, "");
}

TEST(FieldParser, ReadsWordsAndTheDefault) {
    std::optional<Field> field = FieldParser::Parse("    private static int x = 5;");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->protectionLevel, "private");
    EXPECT_EQ(field->prefix, "static");
    EXPECT_EQ(field->type, "int");
    EXPECT_EQ(field->name, "x");
    EXPECT_EQ(field->parentRegion, "Fields");
    EXPECT_EQ(field->ToString(), "private static int x = 5;");
    EXPECT_EQ(FieldParser::Parse("    float y;")->ToString(), "float y;");
    EXPECT_EQ(FieldParser::GetName("    public float speed = 2f;"), "speed");
    EXPECT_EQ(FieldParser::GetType("    public float speed;"), "");
    // Too few words for a type and a name.
    EXPECT_FALSE(FieldParser::Parse("    private static x;"));
    EXPECT_FALSE(PropertyParser::ParseAutoProp("    public X"));
}

TEST(PropertyParser, ReadsAutoPropertiesAndBodies) {
    std::optional<AutoProperty> count =
        PropertyParser::ParseAutoProp("    public int Count { get; protected set; }");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->ToString(1), "    public int Count { get; protected set; }");

    // A set accessor word is one followed by whitespace: alone at the end of an LF line it is a getter
    // line, and the property is read-only. The indentation of the property's level is taken off.
    const std::string body =
        "    public int Slots\n    {\n        get\n        {\n            Refresh();\n"
        "            return m_slots;\n        }\n        set\n        {\n            Mark();\n"
        "            m_slots = value;\n        }\n    }\n";
    std::optional<Property> slots = PropertyParser::ParseProp(body, "    public int Slots", 1);
    ASSERT_TRUE(slots);
    EXPECT_EQ(slots->type, "int");
    EXPECT_EQ(slots->fieldName, "m_slots");
    EXPECT_TRUE(slots->readOnly);
    EXPECT_EQ(slots->getterBody,
              (Strings{"        Refresh();", "    set", "        Mark();", "        m_slots = value;"}));
    EXPECT_EQ(slots->setterBody, Strings{});

    const std::string crlf =
        "    public int Slots\r\n    {\r\n        get\r\n        {\r\n            Refresh();\r\n"
        "            return m_slots;\r\n        }\r\n        set\r\n        {\r\n            Mark();\r\n"
        "            m_slots = value;\r\n        }\r\n    }\r\n";
    slots = PropertyParser::ParseProp(crlf, "    public int Slots\r", 1);
    ASSERT_TRUE(slots);
    EXPECT_EQ(slots->name, "Slots\r");
    EXPECT_EQ(slots->fieldName, "m_slots");
    EXPECT_FALSE(slots->readOnly);
    EXPECT_EQ(slots->getterBody, Strings{"        Refresh();\r"});
    EXPECT_EQ(slots->setterBody, (Strings{"        Mark();\r", "        m_slots = value;\r"}));
    EXPECT_EQ(slots->ToString(),
              "public int Slots \r\n{ \r\n    get \r\n    {\n        Refresh();\r\n\r\n"
              "        return m_slots;\r\n    }\r\n    set \r\n    {\n        Mark();\r\n"
              "        m_slots = value;\r\n\r\n        m_slots = value;\r\n    }\r\n}");

    // Without the start line in the body, the property is its declaration alone.
    std::optional<Property> title = PropertyParser::ParseProp("", "    public string Title", 1);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->fieldName, "title");
    EXPECT_TRUE(title->readOnly);
}

TEST(Parser, DirectivesAndRegionsAreFoundOnEveryLine) {
    // The whitespace after "using" may be the line feed; the directive runs to the line's last ";".
    EXPECT_EQ(
        Parser::GetDirectives("using System;\r\nusing Velmora.Hangar;\nint using;\n  using A = B.C; // ;\n"
                              "confusing\nthings;"),
        (Strings{"System", "Velmora.Hangar", "A = B.C; // ", "things"}));
    const std::string body = "#region Top\nclass A\n{\n    #region Fields\r\n    #region\n}\n#region Last";
    EXPECT_EQ(Parser::GetRegions(body, 0), (Strings{"Top", "Last"}));
    // The first 8 characters of the match are cut, whatever the indent; the whitespace after "#region"
    // may be the line feed.
    EXPECT_EQ(Parser::GetRegions(body, 1), (Strings{"ion Fields\r", "ion\n}"}));
    // $ matches only before a line feed, not before a carriage return.
    EXPECT_EQ(
        ClassParser::GetAutoProperties("    int A { get; set; }\n    int B;\n    int C { get; }\r\n", 1),
        Strings{"    int A { get; set; }"});
    // A word must come before "class": exactly four whitespace characters, a word, whitespace.
    EXPECT_EQ(ClassParser::GetSubclasses(1, "class A\n{\n    class B\n    {\n    }\n    sealed class C\n}\n"),
              (Strings{"    sealed class C"}));
}

TEST(Parser, ClosuresRunFromTheStartLineToTheClosingBraceAtTheLevel) {
    const std::string body =
        "class A\n{\n    [Obsolete]\n    [Tooltip(\"x\")]\n    void Run()\n    {\n        Go();\n    }\n"
        "    void Stop()\n}\n";
    EXPECT_EQ(Parser::GetClosure(body, "    void Run()", 1), (Strings{"    void Run()", "        Go();"}));
    EXPECT_EQ(Parser::GetClosureString(body, "    void Run()", 1),
              "    [Obsolete]\n    [Tooltip(\"x\")]\n    void Run()\n    {\n        Go();\n    }\n");
    // Without a brace line of its own, a member reads on to the end of the text.
    EXPECT_EQ(Parser::GetClosure(body, "    void Stop()", 1), (Strings{"    void Stop()", "}", ""}));
    EXPECT_EQ(Parser::GetClosure(body, "    void Missing()", 1), Strings{});
    // The walk up for attributes stops at the second line of the text.
    EXPECT_EQ(Parser::GetClosureString("[A]\n[B]\nclass C\n{\n}\n", "class C", 0), "[B]\nclass C\n{\n}\n");
}

TEST(Parser, ReplaceRegionSwapsTheLinesBetweenItsMarks) {
    const std::string body = "a\n#region Fields\nold 1\nold 2\n#endregion Fields\nb";
    EXPECT_EQ(Parser::ReplaceRegion(body, "Fields", "new 1\nnew 2\nnew 3"),
              "a\n#region Fields\nnew 1\nnew 2\nnew 3\n#endregion Fields\nb");
    EXPECT_EQ(Parser::ReplaceRegion("a\nb", "Fields", "top"), "top\na\nb");
    EXPECT_THROW(Parser::ReplaceRegion("a\n#region Fields\nold", "Fields", "x"), std::out_of_range);
    EXPECT_THROW(Parser::ReplaceRegion("#endregion Fields\n#region Fields\n", "Fields", "x"),
                 std::out_of_range);
}

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "tools/fennick/auto_property.h"
#include "tools/fennick/class.h"
#include "tools/fennick/comment.h"
#include "tools/fennick/field.h"
#include "tools/fennick/method.h"
#include "tools/fennick/property.h"

using namespace Fennick;
using velmora::testing::LogCapture;

namespace {

Class EveryKindOfMember() {
    Class slot("Slot", "private");
    slot.AddMember(Field("int", "index", "public"));

    Class view("HangarView", "public", "sealed");
    view.nameSpace = "Velmora.Tools";
    view.AddDirective("System", "UnityEngine")
        .AddAttribute("Serializable")
        .AddInherited("MonoBehaviour", "IHangarView")
        .AddRegion("Fields", "Properties", "Methods");
    view.AddMember(
        Field("int", "m_slots", "private", "", "4").AddAttributes("SerializeField"),
        Field("string", "s_title", "private", "static"), AutoProperty("int", "Count", "public", "private"),
        Property("float", "Scale", "public").AddGetterBodyLine("Refresh();").AddSetterBodyLine("Mark();"),
        Property("string", "Title", "public", "s_title", "static").SetReadonly(true).SetOneLine(true),
        Property("int", "Slots", "public", "m_slots", "", "protected").SetOneLine(true),
        Property("bool", "Ready", "public").SetReadonly(true).AddAttributes("Header(\"State\")"),
        Method("int", "Land", "", "public", "Methods", {{"int", "runway"}, {"string", "label", "none"}})
            .AddLine("Log(label);"),
        Method("void", "Reset", "override", {}), Comment(" Wired in the scene."), std::move(slot));
    return view;
}

}  // namespace

TEST(ClassModel, RendersEveryKindOfMemberToTheExactText) {
    LogCapture log;
    const std::string expected =
        "namespace Velmora.Tools\n"
        "{\n"
        "    using System;\n"
        "    using UnityEngine;\n"
        "\n"
        "    [Serializable]\n"
        "    public sealed class HangarView : MonoBehaviour, IHangarView\n"
        "    {\n"
        "//         Wired in the scene.\n"
        "\n"
        "        private class Slot\n"
        "        {\n"
        "            public int index;\n"
        "\n"
        "        }\n"
        "\n"
        "\n"
        "        #region Fields\n"
        "\n"
        "        [SerializeField]\n"
        "        private int m_slots = 4;\n"
        "        private static string s_title;\n"
        "\n"
        "        #endregion Fields\n"
        "\n"
        "        #region Properties\n"
        "\n"
        "        public int Count { get; private set; }\n"
        "        public float Scale \r\n"
        "        { \r\n"
        "            get \r\n"
        "            {\n"
        "        Refresh();\n"
        "\r\n"
        "                return m_scale;\r\n"
        "            }\r\n"
        "            set \r\n"
        "            {\n"
        "        Mark();\n"
        "\r\n"
        "                m_scale = value;\r\n"
        "            }\r\n"
        "        }\n"
        "        public static string Title { get { return s_title; } }\n"
        "        public int Slots { get { return m_slots; } protected set { m_slots = value; } }\n"
        "        [Header(\"State\")]\n"
        "        public bool Ready \r\n"
        "        { \r\n"
        "            get \r\n"
        "            {\r\n"
        "                return m_ready;\r\n"
        "            }\r\n"
        "        }\n"
        "\n"
        "        #endregion Properties\n"
        "\n"
        "        #region Methods\n"
        "\n"
        "        public int Land(int runway, string label = \"none\")\n"
        "        {\n"
        "            Log(label);\n"
        "            return default(int);\n"
        "        }\n"
        "        override void Reset()\n"
        "        {\n"
        "\n"
        "        }\n"
        "\n"
        "        #endregion Methods\n"
        "\n"
        "    }\n"
        "}\n";
    EXPECT_EQ(EveryKindOfMember().ToString(), expected);
    // Each class logs its directive count as it renders, the nested one too.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].text, "2");
    EXPECT_EQ(log.lines()[1].text, "0");
}

TEST(ClassModel, ClassWithoutNamespaceOrRegions) {
    LogCapture log;
    EXPECT_EQ(Class("Empty").ToString(), "\nclass Empty\n{\n\n}\n");

    Class plain("Plain", "internal");
    plain.AddMember(Field("int", "a")).InsertMember(Field("int", "b"), Field("int", "c"));
    plain.AddMember(Field("int", "d", "", "", "", "Other"));
    EXPECT_EQ(plain.ToString(1),
              "\n    internal class Plain\n    {\n        int c;\n\n        int b;\n\n"
              "        int a;\n\n        int d;\n\n    }\n");

    // With regions, a member of a region the class does not name comes first, outside every block.
    Class grouped("Grouped");
    grouped.AddRegion("Fields", "Methods")
        .AddMember(Field("int", "a"), Field("int", "x", "", "", "", "Other"));
    EXPECT_EQ(grouped.ToString(),
              "\nclass Grouped\n{\n    int x;\n\n    #region Fields\n\n    int a;\n\n"
              "    #endregion Fields\n\n    #region Methods\n\n\n    #endregion Methods\n\n}\n");
}

TEST(ClassModel, MemberPieces) {
    EXPECT_EQ(Member::GetIndentLevel(9), Member::INDENT_8);
    EXPECT_EQ(Member::GetIndentLevel(-1), Member::INDENT_8);
    EXPECT_EQ(Member::GetIndentLevel(7), std::string(28, ' '));
    EXPECT_EQ(Field("int", "x").ToString(9), std::string(32, ' ') + "int x;");

    struct Case {
        std::string in, out;
    };
    for (const Case& c : {Case{"x", "x"}, Case{" ", " "}, Case{"\\n", "\\n"}, Case{"a; b", "a; b"},
                          Case{"x = 1", "x = 1;"}, Case{"", ""}})
        EXPECT_EQ(Member::WithSemicolon(c.in), c.out) << c.in;

    EXPECT_EQ(Field("int", "x", "", "", "5").defaultFieldValue, " = 5");
    EXPECT_EQ(Field("int", "x", "", "", "= 5").ToString(), "int x= 5;");
    EXPECT_EQ(Field("int[]", "m_ (all) -x*[]").ToString(), "int[] m_allx;");
    EXPECT_EQ(Field("int", "x", "public", "const", "\t1\n").ToString(1), "    public const int x = \t1\n;");
    EXPECT_EQ(Field("int", "x").AddAttributes("Range(0,\n 1)").ToString(1), "    [Range(0, 1)]\n    int x;");

    EXPECT_EQ(AutoProperty("int", "Count", "public").ToString(), "public int Count { get; set; }");
    EXPECT_EQ(Property("int", "Count").fieldName, "m_count");
    EXPECT_EQ(Property().fieldName, "m_");
    EXPECT_EQ(Property("int", "A", "", "m_ (a)*").SetReadonly(true).SetOneLine(true).ToString(),
              "int A { get { return m_a; } }");
    EXPECT_EQ(
        Property("int", "A").SetReadonly(true).AddGetterBodyLine("Tick();").SetOneLine(true).ToString(1),
        "    int A { get {\n    Tick();\n return m_a; } }");
}

TEST(ClassModel, MethodsAndParameters) {
    EXPECT_EQ(Method("void", "Run").ToString(), "void Run()\n{\n\n}");
    EXPECT_EQ(Method().returnValue, "default();");
    EXPECT_EQ(Method().parentRegion, "Methods");
    EXPECT_EQ(Method("int", "F", "", "private", "", {}).ToString(1),
              "    private int F()\n    {\n\n        return default(int);\n    }");
    EXPECT_EQ(Method("int", "F", {}).SetReturnValue("count").AddLine("a();", "\tb();\r").ToString(),
              "int F()\n{\n    a();\n    b();\n    return count;\n}");
    EXPECT_EQ(Method("int", "F", {}).returnValue, "default(int);");
    EXPECT_EQ(Method("void", "F", "static", {}).AddAttributes("A", "B").ToString(),
              "[A]\n[B]\nstatic void F()\n{\n\n}");

    EXPECT_EQ(Method::Parameter("string", "s", "hello").ToString(), "string s = \"hello\"");
    EXPECT_EQ(Method::Parameter("string", "s", "\"hi\"").ToString(), "string s = \"hi\"");
    EXPECT_EQ(Method::Parameter("int", "n", "3").ToString(), "int n = 3");
    EXPECT_EQ(Method::Parameter("int", "").ToString(), "");
    Method m("void", "F", {{"int", "a"}});
    m.AddParameters(Method::Parameter("float", "b"));
    EXPECT_EQ(m.GetParams(), "int a, float b");
}

// The project file's text: every field read back as it was written, fields of later
// versions kept, and every file that is not a whole, valid project refused with a message
// that names the cap and the field.
#include "document/input_check.h"
#include "document/project.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace {

//! Four caps that between them use every field: both pile kinds, both code editions, a
//! chosen depth, decimals that have no short binary form, a negative moment, Chinese texts,
//! and fields this version does not know.
Project SampleProject()
{
    Project project;
    ProjectCap first;
    first.name = "CT-1";
    first.count = 12;
    first.remark = "轴线 A/1～A/6";
    first.designCase.capForm = 4;
    first.designCase.d = 0.1 + 0.2; // 0.30000000000000004
    first.designCase.R = 1234.5678901234567;
    ProjectCap second;
    second.name = "承台-二";
    second.designCase.pileKind = PileKind::Square;
    second.designCase.capForm = 16;
    second.designCase.gradeIndex = 9;
    second.designCase.spacingRatio = 3.0000000000000004;
    second.designCase.edgeRatio = 1e-3;
    second.designCase.b = 1.2;
    second.designCase.h = 0.45;
    second.h0 = 1.234;
    second.extra = { { R"("drawing")", R"({"layer":"S-FOUND","seq":[1,2]})", "h0" } };
    second.extraCase = { { R"("future_load")", "12.5", "a_s" } };
    ProjectCap third;
    third.name = "CT-3";
    third.designCase.capForm = 2;
    third.designCase.gradeIndex = 0;
    // Current-code loads typed before switching back to the legacy edition stay.
    third.designCase.F = 4321.5;
    third.designCase.steelIndex = 0;
    ProjectCap fourth;
    fourth.name = "CT-4";
    fourth.designCase.edition = CodeEdition::Jgj94_2008;
    fourth.designCase.capForm = 6;
    fourth.designCase.F = 0.1 + 0.7; // 0.7999999999999999
    fourth.designCase.Mx = -125.25;
    fourth.designCase.My = 1e-7;
    fourth.designCase.steelIndex = 3;
    fourth.designCase.as = 0.085;
    fourth.h0 = 1.1;
    project.caps = { first, second, third, fourth };
    project.extra
        = { { R"("engineer")", R"("王工")", "caps" }, { R"("checked")", "true", "caps" } };
    return project;
}

TEST(ProjectText, ReadsBackEveryCapAndKeepsUnknownFields)
{
    const Project project = SampleProject();
    const std::string text = ProjectText(project);
    Project read;
    std::string error;
    ASSERT_TRUE(ParseProject(text, read, error)) << error;
    EXPECT_EQ(read, project);
    // Written again, the file is the same to the byte: the unknown fields in their places.
    EXPECT_EQ(ProjectText(read), text);
}

TEST(ProjectText, StartsWithTheFormatAndVersionAndWritesTheCaseAsTheBatchNamesIt)
{
    Project project;
    project.caps.push_back(ProjectCap {});
    const std::string expected = R"({
  "format": "kelmora-project",
  "version": 1,
  "caps": [
    {
      "name": "CT-1",
      "count": 1,
      "remark": "",
      "case": {
        "pile": "round",
        "form": 3,
        "grade": "C30",
        "d": 0.5,
        "D_ratio": 3.5,
        "c_ratio": 1.0,
        "b": 0.6,
        "h": 0.6,
        "edition": "JGJ 94-94",
        "R": 2000.0,
        "F": 6000.0,
        "Mx": 0.0,
        "My": 0.0,
        "steel": "HRB400",
        "a_s": 0.1
      }
    }
  ]
}
)";
    EXPECT_EQ(ProjectText(project), expected);
}

TEST(ProjectText, AFileWithoutTheEditionHoldsLegacyCaps)
{
    // As projects were written before the current code could be chosen: the force on one
    // pile and nothing of the column's loads.
    const std::string text = R"({"format": "kelmora-project", "version": 1, "caps": [
        {"name": "CT-1", "case": {"pile": "square", "form": 4, "grade": "C25", "d": 0.4,
         "D_ratio": 3, "c_ratio": 1, "b": 0.5, "h": 0.5, "R": 1500}}]})";
    Project read;
    std::string error;
    ASSERT_TRUE(ParseProject(text, read, error)) << error;
    ASSERT_EQ(read.caps.size(), 1u);
    DesignCase expected;
    expected.pileKind = PileKind::Square;
    expected.capForm = 4;
    expected.gradeIndex = 2;
    expected.d = 0.4;
    expected.spacingRatio = 3;
    expected.edgeRatio = 1;
    expected.b = expected.h = 0.5;
    expected.R = 1500;
    EXPECT_EQ(read.caps[0].designCase, expected);
    EXPECT_TRUE(read.caps[0].extraCase.empty());
}

TEST(ProjectText, ACurrentCodeCapNeedsNoForceOnOnePile)
{
    Project project;
    project.caps.push_back(ProjectCap {});
    project.caps[0].designCase.edition = CodeEdition::Jgj94_2008;
    project.caps[0].designCase.My = 300;
    std::string text = ProjectText(project);
    const std::string force = "\"R\": 2000.0,";
    ASSERT_NE(text.find(force), std::string::npos);
    text.erase(text.find(force), force.size());
    Project read;
    std::string error;
    ASSERT_TRUE(ParseProject(text, read, error)) << error;
    EXPECT_EQ(read, project);
}

TEST(ProjectText, AnEmptyProjectReadsBack)
{
    Project read = SampleProject();
    std::string error;
    ASSERT_TRUE(ParseProject(ProjectText(Project {}), read, error)) << error;
    EXPECT_EQ(read, Project {});
}

//! A valid file of one cap with one piece of its text replaced; the cap of the current code
//! carries a moment about each axis.
std::string OneCapFile(
    const std::string& from, const std::string& to, CodeEdition edition = CodeEdition::Jgj94_1994)
{
    Project project;
    project.caps.push_back(ProjectCap {});
    project.caps[0].name = "CT-7";
    project.caps[0].h0 = 1.5;
    project.caps[0].designCase.edition = edition;
    if (edition == CodeEdition::Jgj94_2008) {
        project.caps[0].designCase.Mx = 150;
        project.caps[0].designCase.My = -90;
    }
    std::string text = ProjectText(project);
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct Refusal {
    const char* name;
    std::string text;
    std::string message;
    std::string english; //!< the same message for an English interface
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class ProjectRefusal : public ::testing::TestWithParam<Refusal> { };

TEST_P(ProjectRefusal, NamesThePlaceAndLeavesTheProjectAsItWas)
{
    const Refusal& refusal = GetParam();
    Project project = SampleProject();
    std::string error;
    EXPECT_FALSE(ParseProject(refusal.text, project, error));
    EXPECT_EQ(error, refusal.message);
    EXPECT_EQ(project, SampleProject());
    std::string english;
    EXPECT_FALSE(ParseProject(refusal.text, project, english, Wording::English));
    EXPECT_EQ(english, refusal.english);
    EXPECT_EQ(project, SampleProject());
}

const std::string kCap = "第 1 个承台（CT-7）";
constexpr CodeEdition kCurrent = CodeEdition::Jgj94_2008;
const std::string kCase = kCap + "的“case”";
// The calculation's own messages within the reader's come from the document's texts, which
// the desktop translates through its translation (UiText): untranslated here.
const std::string kCaseInEnglish = "“case” of cap 1 (CT-7)";

std::string Deep(int depth)
{
    return R"({"format": "kelmora-project", "version": 1, "caps": [], "x": )"
        + std::string(static_cast<std::size_t>(depth), '[')
        + std::string(static_cast<std::size_t>(depth), ']') + "}";
}

INSTANTIATE_TEST_SUITE_P(Files, ProjectRefusal,
    ::testing::Values(Refusal { "Empty", "",
                          "不是承台计算的工程文件（不是有效的 JSON 文本：第 1 行第 1 列有误）。",
                          "This is not a project file of Pile Cap Design (not valid JSON text: an "
                          "error at line 1, column 1)." },
        Refusal { "NotJson", "CT-1,4,C30\n",
            "不是承台计算的工程文件（不是有效的 JSON 文本：第 1 行第 1 列有误）。",
            "This is not a project file of Pile Cap Design (not valid JSON text: an error at line "
            "1, column 1)." },
        Refusal { "BadCharacterFurtherOn", OneCapFile("\"remark\": \"\"", "\"备注\": x"),
            "不是承台计算的工程文件（不是有效的 JSON 文本：第 8 行第 13 列有误）。",
            "This is not a project file of Pile Cap Design (not valid JSON text: an error at line "
            "8, column 13)." },
        Refusal { "NotUtf8", OneCapFile("\"remark\": \"\"", "\"remark\": \"\xB1\xB8\xD7\xA2\""),
            "不是承台计算的工程文件（不是 UTF-8 文本：第 8 行第 18 列的字节不是 UTF-8；"
            "工程文件以 UTF-8 编码保存）。",
            "This is not a project file of Pile Cap Design (not UTF-8 text: the byte at line 8, "
            "column 18 is not UTF-8; a project file is saved in UTF-8)." },
        Refusal { "CutShort", OneCapFile("  ]\n}\n", ""),
            "不是承台计算的工程文件（不是有效的 JSON 文本：第 28 行第 1 列有误）。",
            "This is not a project file of Pile Cap Design (not valid JSON text: an error at line "
            "28, column 1)." },
        Refusal { "AnotherJsonFile", R"({"name": "package", "version": "1.0"})",
            "不是承台计算的工程文件（缺少 \"format\": \"kelmora-project\"）。",
            "This is not a project file of Pile Cap Design (\"format\": \"kelmora-project\" is "
            "missing)." },
        Refusal { "AList", "[1, 2]",
            "不是承台计算的工程文件（缺少 \"format\": \"kelmora-project\"）。",
            "This is not a project file of Pile Cap Design (\"format\": \"kelmora-project\" is "
            "missing)." },
        Refusal { "TooDeep", Deep(80), "不是承台计算的工程文件（JSON 嵌套超过 64 层）。",
            "This is not a project file of Pile Cap Design (the JSON nests deeper than 64 "
            "levels)." },
        Refusal { "NewerVersion", OneCapFile("\"version\": 1", "\"version\": 2"),
            "该工程文件由较新版本的承台计算保存（文件格式版本 2），本程序只能读到版本 1。"
            "请用新版本的程序打开。",
            "This project file was saved by a newer version of Pile Cap Design (file format "
            "version 2); this program reads up to version 1. Open it with the newer program." },
        Refusal { "VersionAsText", OneCapFile("\"version\": 1", "\"version\": \"1\""),
            "工程文件的“version”：应为正整数，而不是文本 \"1\"。",
            "“version” of the project file: should be a positive whole number, not text \"1\"." },
        Refusal { "VersionMissing", OneCapFile("\"version\": 1,", ""),
            "工程文件的“version”：缺少该项。", "“version” of the project file: missing." },
        Refusal { "CapsNotAList", R"({"format": "kelmora-project", "version": 1, "caps": "CT-1"})",
            "工程文件的“caps”：应为承台的列表，而不是文本 \"CT-1\"。",
            "“caps” of the project file: should be a list of caps, not text \"CT-1\"." },
        Refusal { "CapNotAnObject", R"({"format": "kelmora-project", "version": 1, "caps": [3]})",
            "第 1 个承台：应为对象，而不是数 3。",
            "Cap 1: should be an object, not the number 3." },
        Refusal { "NameMissing", OneCapFile("\"name\": \"CT-7\",", ""),
            "第 1 个承台的“name”：缺少该项。", "“name” of cap 1: missing." },
        Refusal { "NameEmpty", OneCapFile("\"CT-7\"", "\"\""),
            "第 1 个承台的“name”：承台编号不能为空。", "“name” of cap 1: the cap name is empty." },
        Refusal { "NameWithALineBreak", OneCapFile("\"CT-7\"", "\"CT\\n7\""),
            "第 1 个承台的“name”：承台编号不能含控制字符。",
            "“name” of cap 1: the cap name holds a control character." },
        // U+0085, the next line of C1, breaks a line in some editors as a line feed does.
        Refusal { "NameWithANextLine", OneCapFile("\"CT-7\"", "\"CT\\u00857\""),
            "第 1 个承台的“name”：承台编号不能含控制字符。",
            "“name” of cap 1: the cap name holds a control character." },
        Refusal { "CountZero", OneCapFile("\"count\": 1", "\"count\": 0"),
            kCap + "的“count”：应为从 1 到 100000 的整数，而不是数 0。",
            "“count” of cap 1 (CT-7): should be a whole number from 1 to 100000, not the number "
            "0." },
        Refusal { "CountFraction", OneCapFile("\"count\": 1", "\"count\": 1.5"),
            kCap + "的“count”：应为从 1 到 100000 的整数，而不是数 1.5。",
            "“count” of cap 1 (CT-7): should be a whole number from 1 to 100000, not the number "
            "1.5." },
        Refusal { "RemarkNotText", OneCapFile("\"remark\": \"\"", "\"remark\": 5"),
            kCap + "的“remark”：应为文本，而不是数 5。",
            "“remark” of cap 1 (CT-7): should be text, not the number 5." },
        Refusal { "CaseMissing", OneCapFile("\"case\"", "\"kase\""), kCap + "的“case”：缺少该项。",
            "“case” of cap 1 (CT-7): missing." },
        Refusal { "PileKindMisspelt", OneCapFile("\"round\"", "\"Round\""),
            kCase + "的“pile”：应为“round”或“square”，而不是文本 \"Round\"。",
            "“pile” of “case” of cap 1 (CT-7): should be “round” or “square”, not text "
            "\"Round\"." },
        Refusal { "NoSuchForm", OneCapFile("\"form\": 3", "\"form\": 13"),
            kCase
                + "的“form”：应为承台形式 2、3、4、5、6、7、8、9、10、11、12、14 或 16，而不是数 "
                  "13。",
            "“form” of “case” of cap 1 (CT-7): should be cap form 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, "
            "12, 14 or 16, not the number 13." },
        Refusal { "NoSuchGrade", OneCapFile("\"C30\"", "\"C31\""),
            kCase + "的“grade”：应为混凝土等级 C15、C20 … C60，而不是文本 \"C31\"。",
            "“grade” of “case” of cap 1 (CT-7): should be a concrete grade C15, C20 … C60, not "
            "text \"C31\"." },
        Refusal { "NegativePileSize", OneCapFile("\"d\": 0.5", "\"d\": -0.5"),
            kCase + "的“d”：应为正数，而不是数 -0.5。",
            "“d” of “case” of cap 1 (CT-7): should be a positive number, not the number -0.5." },
        Refusal { "SizeAsText", OneCapFile("\"b\": 0.6", "\"b\": \"0.6\""),
            kCase + "的“b”：应为正数，而不是文本 \"0.6\"。",
            "“b” of “case” of cap 1 (CT-7): should be a positive number, not text \"0.6\"." },
        Refusal { "ForceMissing", OneCapFile(",\n        \"R\": 2000.0", ""),
            kCase + "的“R”：缺少该项。", "“R” of “case” of cap 1 (CT-7): missing." },
        Refusal { "ForceNull", OneCapFile("\"R\": 2000.0", "\"R\": null"),
            kCase + "的“R”：应为正数，而不是null null。",
            "“R” of “case” of cap 1 (CT-7): should be a positive number, not null." },
        Refusal { "ForceBeyondDoubles", OneCapFile("\"R\": 2000.0", "\"R\": 1e400"),
            kCase + "的“R”：数 1e400 超出了可用的范围。",
            "“R” of “case” of cap 1 (CT-7): the number 1e400 is out of range." },
        Refusal { "MomentBeyondDoubles", OneCapFile("\"Mx\": 150.0", "\"Mx\": -1.5E+309", kCurrent),
            kCase + "的“Mx”：数 -1.5E+309 超出了可用的范围。",
            "“Mx” of “case” of cap 1 (CT-7): the number -1.5E+309 is out of range." },
        Refusal { "NoSuchEdition", OneCapFile("\"JGJ 94-94\"", "\"JGJ 94-2002\""),
            kCase + "的“edition”：应为规范“JGJ 94-94”或“JGJ 94-2008”，而不是文本 \"JGJ 94-2002\"。",
            "“edition” of “case” of cap 1 (CT-7): should be the code “JGJ 94-94” or “JGJ 94-2008”, "
            "not text \"JGJ 94-2002\"." },
        Refusal { "ColumnForceMissing", OneCapFile("\"F\": 6000.0,", "", kCurrent),
            kCase + "的“F”：缺少该项。", "“F” of “case” of cap 1 (CT-7): missing." },
        Refusal { "ColumnForceZero", OneCapFile("\"F\": 6000.0", "\"F\": 0", kCurrent),
            kCase + "的“F”：应为正数，而不是数 0。",
            "“F” of “case” of cap 1 (CT-7): should be a positive number, not the number 0." },
        Refusal { "MomentMissing", OneCapFile("\"My\": -90.0,", "", kCurrent),
            kCase + "的“My”：缺少该项。", "“My” of “case” of cap 1 (CT-7): missing." },
        Refusal { "MomentAsText", OneCapFile("\"Mx\": 150.0", "\"Mx\": \"150\"", kCurrent),
            kCase + "的“Mx”：应为数，而不是文本 \"150\"。",
            "“Mx” of “case” of cap 1 (CT-7): should be a number, not text \"150\"." },
        Refusal { "NoSuchSteel", OneCapFile("\"HRB400\"", "\"HRB 400\"", kCurrent),
            kCase
                + "的“steel”：应为钢筋牌号 HPB300、HRB335、HRB400 或 HRB500，而不是文本 "
                  "\"HRB 400\"。",
            "“steel” of “case” of cap 1 (CT-7): should be a bar grade HPB300, HRB335, HRB400 or "
            "HRB500, not text \"HRB 400\"." },
        Refusal { "BarCoverNegative", OneCapFile("\"a_s\": 0.1", "\"a_s\": -0.1", kCurrent),
            kCase + "的“a_s”：应为正数，而不是数 -0.1。",
            "“a_s” of “case” of cap 1 (CT-7): should be a positive number, not the number -0.1." },
        // Not read by the legacy edition, but kept for the current code: it must be right.
        Refusal { "LegacyCapWithABadColumnForce", OneCapFile("\"F\": 6000.0", "\"F\": -1"),
            kCase + "的“F”：应为正数，而不是数 -1。",
            "“F” of “case” of cap 1 (CT-7): should be a positive number, not the number -1." },
        Refusal { "MomentTheTwoPileCapCannotCarry",
            OneCapFile("\"form\": 3", "\"form\": 2", kCurrent),
            kCase + "：二桩承台的两根桩都在x轴上，不能承受绕x轴的弯矩Mx，请将Mx设为0。",
            kCaseInEnglish + ": 二桩承台的两根桩都在x轴上，不能承受绕x轴的弯矩Mx，请将Mx设为0。" },
        Refusal { "DepthNegative", OneCapFile("\"h0\": 1.5", "\"h0\": -1.5"),
            kCap + "的“h0”：应为正数，而不是数 -1.5。",
            "“h0” of cap 1 (CT-7): should be a positive number, not the number -1.5." },
        Refusal { "DepthTooSmallForBars", OneCapFile("\"h0\": 1.5", "\"h0\": 1e-320"),
            kCap + "的“h0”：用户选定h0太小，无法计算钢筋面积Asx、Asy。",
            "“h0” of cap 1 (CT-7): 用户选定h0太小，无法计算钢筋面积Asx、Asy。" }),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(ProjectText, ACapThatCannotBeBuiltIsReadAsItStandsToBeCorrected)
{
    // Earlier versions calculated and saved caps with overlapping piles or a column beyond
    // the cap; the file opens, the cap is kept to the bit (also through saving), and the
    // calculation names what to correct.
    for (const auto& [from, to, edition] :
        { std::tuple { "\"D_ratio\": 3.5", "\"D_ratio\": 0.8", CodeEdition::Jgj94_1994 },
            std::tuple { "\"c_ratio\": 1.0", "\"c_ratio\": 0.3", CodeEdition::Jgj94_2008 },
            std::tuple { "\"b\": 0.6", "\"b\": 2.5", CodeEdition::Jgj94_2008 },
            std::tuple { "\"a_s\": 0.1", "\"a_s\": 0.6", CodeEdition::Jgj94_2008 } }) {
        SCOPED_TRACE(to);
        const std::string text = OneCapFile(from, to, edition);
        Project read;
        std::string error;
        ASSERT_TRUE(ParseProject(text, read, error)) << error;
        ASSERT_EQ(read.caps.size(), 1u);
        EXPECT_TRUE(FindCapLimitProblem(read.caps[0].designCase).has_value());
        EXPECT_EQ(ProjectText(read), text);
        EXPECT_EQ(FindReadBackProblem(read), std::nullopt) << "it can be saved as it is";
    }
}

TEST(ProjectRefusal, ALaterBadCapLeavesNoCapRead)
{
    Project good = SampleProject();
    std::string text = ProjectText(good);
    const std::size_t third = text.find("\"CT-3\"");
    ASSERT_NE(third, std::string::npos);
    const std::size_t form = text.find("\"form\": 2", third);
    ASSERT_NE(form, std::string::npos);
    text.replace(form, 9, "\"form\": 15");
    Project read;
    std::string error;
    EXPECT_FALSE(ParseProject(text, read, error));
    EXPECT_EQ(error.rfind("第 3 个承台（CT-3）的“case”的“form”", 0), 0u) << error;
    EXPECT_TRUE(read.caps.empty());
}

struct NameCase {
    const char* name;
    std::string text;
    bool usable;
};

TEST(FindCapNameProblem, TakesMarksInAnyScriptButNotEmptyLongOrBrokenText)
{
    const NameCase cases[] = {
        { "mark", "CT-1", true },
        { "chinese", "承台甲-1", true },
        { "spaces", "CT 1 (A轴)", true },
        { "empty", "", false },
        { "tab", "CT\t1", false },
        { "delete", "CT\x7f", false },
        { "first of C1", "CT\u0080", false },
        { "next line", "CT\u0085", false },
        { "last of C1", "CT\u009f", false },
        { "no-break space after C1", "CT\u00a0", true },
        { "longest", std::string(kMaxCapNameBytes, 'A'), true },
        { "too long", std::string(kMaxCapNameBytes + 1, 'A'), false },
        { "not utf-8", "CT\xff", false },
        { "cut utf-8", "承\xe5\x8f", false },
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(!FindCapNameProblem(c.text).has_value(), c.usable) << c.name;
        // The same verdict in English, in English words alone.
        const std::optional<std::string> english = FindCapNameProblem(c.text, Wording::English);
        EXPECT_EQ(!english.has_value(), c.usable) << c.name;
        const auto ascii = [](char ch) { return static_cast<unsigned char>(ch) < 0x80; };
        if (english) {
            EXPECT_TRUE(std::all_of(english->begin(), english->end(), ascii)) << *english;
        }
    }
}

} // namespace

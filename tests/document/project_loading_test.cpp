// The building's loads of a cap in the project file: the combinations, the foundation and the
// pile capacities written only where given, read back whole, and every fault in them refused
// with the cap, the field and, for a combination, its place in the list named.
#include "document/project.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

//! A JGJ 94-2008 cap on four piles with loads of every kind.
ProjectCap LoadedCap()
{
    ProjectCap cap;
    cap.name = "CT-8";
    DesignCase& designCase = cap.designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.capForm = 4;
    CapLoading& loading = designCase.loading;
    loading.combinations = { { "1.0D+1.0L", CombinationType::Standard, 3200, 0, 490, 0, 0 },
        { "E+", CombinationType::StandardSeismic, 2900.5, -120, 610, 35, -12.25 },
        { "基本1", CombinationType::Basic, 4320, 0, 661.5 },
        { "基本E", CombinationType::BasicSeismic, 0.1 + 0.2, 1e-7, -3, 0, 48 } };
    loading.Hx = 12;
    loading.Hy = -7.5;
    loading.foundation = { 2.25, 19.5, 1.2 };
    loading.piles = { 275, 120, 60 };
    loading.columnGradeIndex = 5;
    return cap;
}

TEST(ProjectLoading, EveryFieldReadsBackAndIsWrittenAfterTheCasesOwnLoads)
{
    Project project;
    project.caps = { LoadedCap() };
    const std::string text = ProjectText(project);
    Project read;
    std::string error;
    ASSERT_TRUE(ParseProject(text, read, error)) << error;
    EXPECT_EQ(read, project);
    EXPECT_EQ(ProjectText(read), text);
    const std::string expected = R"(        "a_s": 0.1,
        "Hx": 12.0,
        "Hy": -7.5,
        "depth": 2.25,
        "gamma": 19.5,
        "water": 1.2,
        "Ra": 275.0,
        "uplift": 120.0,
        "horizontal": 60.0,
        "column_grade": "C40",
        "combinations": [
          {
            "name": "1.0D+1.0L",
            "type": "standard",
            "F": 3200.0,
            "Mx": 0.0,
            "My": 490.0,
            "Hx": 0.0,
            "Hy": 0.0
          },
          {
            "name": "E+",
            "type": "standard-seismic",)";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_NE(text.find(R"("type": "basic-seismic",
            "F": 0.30000000000000004,)"),
        std::string::npos);
}

TEST(ProjectLoading, ACaseWithoutLoadsIsItsOwnBasicCombinationAndKeepsItsText)
{
    // Without combinations F, Mx, My are the one basic combination: nothing of the loads is
    // written, and the case's own horizontal forces only where they are not zero.
    Project project;
    project.caps.resize(1);
    project.caps[0].designCase.edition = CodeEdition::Jgj94_2008;
    const std::string text = ProjectText(project);
    for (const char* key : { "\"Hx\"", "\"Hy\"", "\"depth\"", "\"gamma\"", "\"water\"", "\"Ra\"",
             "\"uplift\"", "\"horizontal\"", "\"column_grade\"", "\"combinations\"" })
        EXPECT_EQ(text.find(key), std::string::npos) << key;
    EXPECT_EQ(text.substr(text.find("\"a_s\"")), "\"a_s\": 0.1\n      }\n    }\n  ]\n}\n");
    // A legacy cap keeps loads typed for the other edition, as it keeps F, Mx, My.
    project.caps[0] = LoadedCap();
    project.caps[0].designCase.edition = CodeEdition::Jgj94_1994;
    Project read;
    std::string error;
    ASSERT_TRUE(ParseProject(ProjectText(project), read, error)) << error;
    EXPECT_EQ(read, project);
}

//! The loaded cap's file with one piece of its text replaced.
std::string LoadedFile(const std::string& from, const std::string& to)
{
    Project project;
    project.caps = { LoadedCap() };
    std::string text = ProjectText(project);
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct LoadRefusal {
    const char* name;
    std::string text;
    std::string message;
    std::string english;
};

void PrintTo(const LoadRefusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class ProjectLoadingRefusal : public ::testing::TestWithParam<LoadRefusal> { };

TEST_P(ProjectLoadingRefusal, NamesTheCapTheFieldAndTheCombination)
{
    const LoadRefusal& refusal = GetParam();
    Project project;
    std::string error;
    EXPECT_FALSE(ParseProject(refusal.text, project, error));
    EXPECT_EQ(error, refusal.message);
    EXPECT_FALSE(ParseProject(refusal.text, project, error, Wording::English));
    EXPECT_EQ(error, refusal.english);
    EXPECT_TRUE(project.caps.empty());
}

const std::string kCase = "第 1 个承台（CT-8）的“case”";
const std::string kSecond = kCase + "的“combinations”的第 2 项";

std::string ManyCombinations(int count)
{
    std::string list = "[";
    for (int i = 0; i < count; ++i)
        list += (i ? "," : "") + std::string(R"({"name": "C)") + std::to_string(i)
            + R"(", "type": "basic", "F": 100})";
    return list + "]";
}

INSTANTIATE_TEST_SUITE_P(Files, ProjectLoadingRefusal,
    ::testing::Values(
        LoadRefusal { "TypeUnknown",
            LoadedFile("\"type\": \"standard-seismic\"", "\"type\": \"seismic\""),
            kSecond
                + "的“type”：应为“standard”、“standard-seismic”、“basic”或“basic-"
                  "seismic”，而不是文本 \"seismic\"。",
            "“type” of item 2 of “combinations” of “case” of cap 1 (CT-8): should be "
            "“standard”, “standard-seismic”, “basic” or “basic-seismic”, not text \"seismic\"." },
        LoadRefusal { "ForceMissing", LoadedFile("\"F\": 2900.5,", ""),
            kSecond + "的“F”：缺少该项。",
            "“F” of item 2 of “combinations” of “case” of cap 1 (CT-8): missing." },
        LoadRefusal { "MomentAsText", LoadedFile("\"Mx\": -120.0", "\"Mx\": \"-120\""),
            kSecond + "的“Mx”：应为数，而不是文本 \"-120\"。",
            "“Mx” of item 2 of “combinations” of “case” of cap 1 (CT-8): should be a number, not "
            "text \"-120\"." },
        LoadRefusal { "NotAList",
            LoadedFile("\"combinations\": [", "\"combinations\": {\"S\": 1}, \"later\": ["),
            kCase + "的“combinations”：应为荷载组合的列表，而不是对象 {\"S\":1}。",
            "“combinations” of “case” of cap 1 (CT-8): should be a list of load combinations, not "
            "an object {\"S\":1}." },
        LoadRefusal { "NameEmpty", LoadedFile("\"name\": \"E+\"", "\"name\": \"\""),
            kSecond + "的“name”：组合名称不能为空。",
            "“name” of item 2 of “combinations” of “case” of cap 1 (CT-8): the combination has "
            "no name." },
        LoadRefusal { "NameTwice", LoadedFile("\"name\": \"基本E\"", "\"name\": \"E+\""),
            kCase + "的“combinations”的第 4 项的“name”：与第 2 个组合同名。",
            "“name” of item 4 of “combinations” of “case” of cap 1 (CT-8): the same name as "
            "combination 2." },
        LoadRefusal { "TooMany",
            LoadedFile(
                "\"combinations\": [", "\"combinations\": " + ManyCombinations(501) + ", \"x\": ["),
            kCase + "的“combinations”：荷载组合最多 500 个。",
            "“combinations” of “case” of cap 1 (CT-8): at most 500 load combinations." },
        LoadRefusal { "DepthZero", LoadedFile("\"depth\": 2.25", "\"depth\": 0"),
            kCase + "的“depth”：应为正数，而不是数 0。",
            "“depth” of “case” of cap 1 (CT-8): should be a positive number, not the number 0." },
        LoadRefusal { "WaterNegative", LoadedFile("\"water\": 1.2", "\"water\": -1"),
            kCase + "的“water”：应为不小于 0 的数，而不是数 -1。",
            "“water” of “case” of cap 1 (CT-8): should be a number not below 0, not the number "
            "-1." },
        LoadRefusal { "LighterThanWaterBelowIt", LoadedFile("\"gamma\": 19.5", "\"gamma\": 9"),
            kCase
                + "的“gamma”：地下水位高于承台底时，平均重度不能小于水的重度 10 "
                  "kN/m³（水位以下扣除 "
                  "10 kN/m³）。",
            "“gamma” of “case” of cap 1 (CT-8): with the groundwater above the cap bottom the "
            "mean unit weight cannot be below the water's 10 kN/m³, which is taken off below "
            "it." },
        LoadRefusal { "CapacityNegative", LoadedFile("\"uplift\": 120.0", "\"uplift\": -120"),
            kCase + "的“uplift”：应为正数，而不是数 -120。",
            "“uplift” of “case” of cap 1 (CT-8): should be a positive number, not the number "
            "-120." },
        LoadRefusal { "ColumnGradeUnknown",
            LoadedFile("\"column_grade\": \"C40\"", "\"column_grade\": \"C70\""),
            kCase + "的“column_grade”：应为混凝土等级 C15、C20 … C60，而不是文本 \"C70\"。",
            "“column_grade” of “case” of cap 1 (CT-8): should be a concrete grade C15, C20 … "
            "C60, not text \"C70\"." },
        // The two-pile cap's piles on the x axis carry no moment about it, nor Hy's at the cap
        // bottom: in a combination, or as the case's own horizontal force.
        LoadRefusal { "TwoPileMomentInACombination", LoadedFile("\"form\": 4", "\"form\": 2"),
            kSecond
                + "的“Mx”：二桩承台的两根桩都在x轴上，不能承受绕x轴的弯矩（Mx，及Hy在承台底的弯矩）"
                  "。",
            "“Mx” of item 2 of “combinations” of “case” of cap 1 (CT-8): the two piles of the "
            "two-pile cap stand on the x axis and carry no moment about it (Mx, nor Hy's at the "
            "cap bottom)." }),
    [](const ::testing::TestParamInfo<LoadRefusal>& info) { return std::string(info.param.name); });

TEST(ProjectLoading, TheTwoPileCapsOwnHyIsRefusedAsTheCasesField)
{
    Project project;
    project.caps.resize(1);
    project.caps[0].name = "CT-2";
    project.caps[0].designCase.edition = CodeEdition::Jgj94_2008;
    project.caps[0].designCase.capForm = 2;
    std::string text = ProjectText(project);
    text.replace(text.find("\"a_s\": 0.1"), 10, "\"a_s\": 0.1, \"Hy\": 5");
    std::string error;
    Project read;
    EXPECT_FALSE(ParseProject(text, read, error));
    EXPECT_EQ(error,
        "第 1 个承台（CT-2）的“case”的“Hy”：二桩承台的两根桩都在x轴上，不能承受绕x轴的弯矩（Mx，"
        "及Hy在承台底的弯矩）。");
    // The same on a legacy cap, which does not read the loads, is kept as it stands.
    text.replace(text.find("JGJ 94-2008"), 11, "JGJ 94-94");
    ASSERT_TRUE(ParseProject(text, read, error)) << error;
    EXPECT_EQ(read.caps.at(0).designCase.loading.Hy, 5);
}

} // namespace

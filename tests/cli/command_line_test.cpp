#include "cli/command_line.h"
#include "document/number_entry.h"
#include "engine/inputs.h"

#include <gtest/gtest.h>

namespace {

bool Parse(std::vector<std::string_view> arguments, CommandLine& commandLine, std::string& error)
{
    return ParseCommandLine(arguments, commandLine, error);
}

TEST(ParseCommandLine, WithoutArgumentsIsTheNewDocumentsCase)
{
    CommandLine commandLine;
    std::string error;
    ASSERT_TRUE(Parse({}, commandLine, error));
    EXPECT_EQ(commandLine.command, Command::Case);
    EXPECT_EQ(commandLine.caseOptions.designCase, DesignCase {});
    EXPECT_FALSE(commandLine.caseOptions.h0.has_value());
    EXPECT_FALSE(commandLine.caseOptions.json);
}

TEST(ParseCommandLine, SetsEveryFieldOfTheCase)
{
    CommandLine commandLine;
    std::string error;
    ASSERT_TRUE(
        Parse({ "--pile", "square", "--form", "16", "--grade", "C60", "--d", "0.8", "--D-ratio=3",
                  "--c-ratio", "1.25", "--b", "1.2", "--h=0.9", "--R", "4500", "--h0", "1.5",
                  "--json", "--append", "out.rst", "--plan=p.svg", "--sheet", "s.pdf" },
            commandLine, error))
        << error;
    const CaseOptions& options = commandLine.caseOptions;
    DesignCase expected;
    expected.pileKind = PileKind::Square;
    expected.capForm = 16;
    expected.gradeIndex = 9;
    expected.d = 0.8;
    expected.spacingRatio = 3;
    expected.edgeRatio = 1.25;
    expected.b = 1.2;
    expected.h = 0.9;
    expected.R = 4500;
    EXPECT_EQ(options.designCase, expected);
    EXPECT_EQ(options.h0, 1.5);
    EXPECT_TRUE(options.json);
    EXPECT_EQ(options.appendPath, "out.rst");
    EXPECT_EQ(options.planPath, "p.svg");
    EXPECT_EQ(options.sheetPath, "s.pdf");
}

TEST(ParseCommandLine, SetsTheCurrentCodesInputsInAnyOrder)
{
    CommandLine commandLine;
    std::string error;
    // The edition may follow the options it reads.
    ASSERT_TRUE(Parse({ "--F", "4050", "--Mx=-120.5", "--My", "30", "--steel", "HPB300", "--as",
                          "0.12", "--code", "2008", "--h0", "1" },
        commandLine, error))
        << error;
    DesignCase expected;
    expected.edition = CodeEdition::Jgj94_2008;
    expected.F = 4050;
    expected.Mx = -120.5;
    expected.My = 30;
    expected.steelIndex = 0;
    expected.as = 0.12;
    EXPECT_EQ(commandLine.caseOptions.designCase, expected);

    CommandLine legacy;
    ASSERT_TRUE(Parse({ "--code", "2008", "--code", "94", "--R", "1500" }, legacy, error)) << error;
    EXPECT_EQ(legacy.caseOptions.designCase.edition, CodeEdition::Jgj94_1994);
}

TEST(ParseCommandLine, LaterOptionOverridesEarlier)
{
    CommandLine commandLine;
    std::string error;
    ASSERT_TRUE(Parse({ "--form", "4", "--form", "9" }, commandLine, error));
    EXPECT_EQ(commandLine.caseOptions.designCase.capForm, 9);
}

TEST(ParseCommandLine, ReadsBatchArguments)
{
    CommandLine commandLine;
    std::string error;
    ASSERT_TRUE(
        Parse({ "batch", "in.csv", "-o", "out.csv", "--append=r.rst" }, commandLine, error));
    EXPECT_EQ(commandLine.command, Command::Batch);
    EXPECT_EQ(commandLine.batchOptions.inputPath, "in.csv");
    EXPECT_EQ(commandLine.batchOptions.outputPath, "out.csv");
    EXPECT_EQ(commandLine.batchOptions.appendPath, "r.rst");
    EXPECT_FALSE(commandLine.batchOptions.bars);
    ASSERT_TRUE(Parse({ "batch", "--bars" }, commandLine, error)) << error;
    EXPECT_TRUE(commandLine.batchOptions.bars);

    CommandLine streams;
    ASSERT_TRUE(Parse({ "batch" }, streams, error));
    EXPECT_EQ(streams.batchOptions.inputPath, "");
    EXPECT_EQ(streams.batchOptions.outputPath, "");
}

TEST(ParseCommandLine, ReadsProjectArguments)
{
    CommandLine commandLine;
    std::string error;
    ASSERT_TRUE(Parse({ "project", "b.kelmora", "--schedule=s.CSV" }, commandLine, error)) << error;
    EXPECT_EQ(commandLine.command, Command::Project);
    EXPECT_EQ(commandLine.projectOptions.projectPath, "b.kelmora");
    EXPECT_EQ(commandLine.projectOptions.schedulePath, "s.CSV");

    CommandLine fromBatch;
    ASSERT_TRUE(Parse({ "project", "--from-batch", "-", "-o", "b.kelmora" }, fromBatch, error))
        << error;
    EXPECT_EQ(fromBatch.projectOptions.fromBatchPath, "-");
    EXPECT_EQ(fromBatch.projectOptions.outputPath, "b.kelmora");
    EXPECT_EQ(fromBatch.projectOptions.projectPath, "");
}

TEST(ParseCommandLine, ReadsTheLockWaitInBothModes)
{
    CommandLine commandLine;
    std::string error;
    ASSERT_TRUE(Parse({}, commandLine, error));
    EXPECT_EQ(commandLine.caseOptions.lockWait, kDefaultLockWait);
    EXPECT_EQ(commandLine.batchOptions.lockWait, kDefaultLockWait);
    ASSERT_TRUE(Parse({ "--wait", "0.25" }, commandLine, error)) << error;
    EXPECT_EQ(commandLine.caseOptions.lockWait, std::chrono::milliseconds(250));
    ASSERT_TRUE(Parse({ "batch", "--wait=0" }, commandLine, error)) << error;
    EXPECT_EQ(commandLine.batchOptions.lockWait, std::chrono::milliseconds(0));
}

TEST(ParseCommandLine, HelpAndVersionWin)
{
    for (const auto& [arguments, command] :
        { std::pair {
              std::vector<std::string_view> { "--d", "1", "--help", "--bogus" }, Command::Help },
            std::pair { std::vector<std::string_view> { "batch", "--help" }, Command::Help },
            std::pair { std::vector<std::string_view> { "--version" }, Command::Version } }) {
        CommandLine commandLine;
        std::string error;
        ASSERT_TRUE(Parse(arguments, commandLine, error)) << error;
        EXPECT_EQ(commandLine.command, command);
    }
}

// Each option the command line takes, as it stands in the help, with a command line that
// takes it: the help must name them all and tell no limit the program does not have.
TEST(UsageText, NamesEveryOptionTheCommandLineTakes)
{
    const std::pair<const char*, std::vector<std::string_view>> options[] = {
        { "--code 94|2008", { "--code", "2008" } },
        { "--pile round|square", { "--pile", "square" } },
        { "--form N", { "--form", "4" } },
        { "--grade NAME", { "--grade", "C25" } },
        { "--d X", { "--d", "1" } },
        { "--D-ratio X", { "--D-ratio", "3" } },
        { "--c-ratio X", { "--c-ratio", "1" } },
        { "--b X", { "--b", "1" } },
        { "--h X", { "--h", "1" } },
        { "--R X", { "--R", "1" } },
        { "--F X", { "--code", "2008", "--F", "1" } },
        { "--Mx X", { "--code", "2008", "--Mx", "1" } },
        { "--My X", { "--code", "2008", "--My", "1" } },
        { "--steel NAME", { "--code", "2008", "--steel", "HRB500" } },
        { "--as X", { "--code", "2008", "--as", "0.1" } },
        { "--combo NAME:TYPE:F:Mx:My[:Hx:Hy]",
            { "--code", "2008", "--combo", "S:standard:3200:0:490:10:-5" } },
        { "--Hx X, --Hy X", { "--code", "2008", "--Hx", "10", "--Hy", "-5" } },
        { "--depth X", { "--code", "2008", "--depth", "2" } },
        { "--gamma X", { "--code", "2008", "--gamma", "18" } },
        { "--water X", { "--code", "2008", "--water", "0" } },
        { "--Ra X", { "--code", "2008", "--Ra", "275" } },
        { "--uplift X", { "--code", "2008", "--uplift", "100" } },
        { "--horizontal X", { "--code", "2008", "--horizontal", "50" } },
        { "--column-grade NAME", { "--code", "2008", "--column-grade", "C40" } },
        { "--h0 X", { "--h0", "1" } },
        { "--json", { "--json" } },
        { "--append FILE", { "--append", "r.rst" } },
        { "--wait SECONDS", { "--wait", "1" } },
        { "--plan FILE", { "--plan", "p.svg" } },
        { "--sheet FILE.pdf", { "--code", "2008", "--sheet", "s.pdf" } },
        { "[-o OUT.csv] [--bars] [--append FILE] [--wait SECONDS]",
            { "batch", "-o", "o.csv", "--bars", "--append", "r.rst", "--wait", "1" } },
        { "-o, --output OUT.csv", { "batch", "--output", "o.csv" } },
        { "--schedule OUT.csv", { "project", "p.kelmora", "--schedule", "-" } },
        { "--book OUT.pdf", { "project", "p.kelmora", "--book", "b.pdf" } },
        { "--dxf OUT.dxf", { "project", "p.kelmora", "--dxf", "d.dxf" } },
        { "--from-batch IN.csv", { "project", "--from-batch", "-", "-o", "p.kelmora" } },
        { "-o, --output FILE.kelmora",
            { "project", "--from-batch", "-", "--output", "p.kelmora" } },
        { "--help", { "project", "--help" } },
        { "--version", { "--version" } },
    };
    const std::string usage = UsageText();
    for (const auto& [shown, arguments] : options) {
        CommandLine commandLine;
        std::string error;
        EXPECT_TRUE(Parse(arguments, commandLine, error)) << shown << ": " << error;
        EXPECT_NE(usage.find(shown), std::string::npos) << shown;
    }
    // Both editions have their plan and sheet.
    EXPECT_EQ(usage.find("--code 94 cases only"), std::string::npos);
    EXPECT_NE(usage.find("--plan\n  and --sheet draw cases of either code"), std::string::npos);
}

// The help gives each number's default as a new document has it: the defaults it writes
// cannot drift from the case the program starts from.
TEST(UsageText, GivesEachNumbersDefault)
{
    const std::string usage = UsageText();
    const DesignCase defaults;
    for (const InputSpec& input : AllInputs()) {
        if (input.kind != InputKind::Number)
            continue;
        const std::size_t line = usage.find("\n  " + std::string(input.option) + " X");
        ASSERT_NE(line, std::string::npos) << input.option;
        // The option's text runs to the next option; its default is the first "(…)" in it.
        const std::size_t end = usage.find("\n  -", line + 1);
        const std::string text = usage.substr(line, end - line);
        const std::string expected = "(" + FormatEntryNumber(defaults.*input.number) + ")";
        EXPECT_NE(text.find(expected), std::string::npos) << input.option << ": " << text;
        EXPECT_EQ(text.find('('), text.find(expected)) << input.option << ": " << text;
    }
}

struct OptionErrorCase {
    const char* name;
    std::vector<std::string_view> arguments;
    const char* error;
};

void PrintTo(const OptionErrorCase& c, std::ostream* out)
{
    *out << c.name;
}

class OptionError : public ::testing::TestWithParam<OptionErrorCase> { };

TEST_P(OptionError, IsRefusedWithAClearMessage)
{
    const OptionErrorCase& c = GetParam();
    CommandLine commandLine;
    std::string error;
    EXPECT_FALSE(ParseCommandLine(c.arguments, commandLine, error));
    EXPECT_EQ(error, c.error);
}

INSTANTIATE_TEST_SUITE_P(ParseCommandLine, OptionError,
    ::testing::Values(
        OptionErrorCase { "UnknownOption", { "--thickness", "1" }, "unknown option --thickness" },
        OptionErrorCase { "StrayArgument", { "3" }, "unexpected argument \"3\"" },
        OptionErrorCase { "MissingValue", { "--R" }, "--R needs a value" },
        OptionErrorCase { "NotANumber", { "--d", "half" }, "--d: \"half\" is not a number" },
        OptionErrorCase { "NotFinite", { "--b", "inf" }, "--b: \"inf\" is not a finite number" },
        OptionErrorCase { "ZeroPileSize", { "--d", "0" }, "--d: \"0\" is not a positive number" },
        OptionErrorCase {
            "NegativeForce", { "--R", "-2000" }, "--R: \"-2000\" is not a positive number" },
        OptionErrorCase { "NegativeEdgeRatio", { "--c-ratio", "-1" },
            "--c-ratio: \"-1\" is not a positive number" },
        OptionErrorCase { "EmptyNumber", { "--h=" }, "--h: \"\" is empty, expected a number" },
        OptionErrorCase { "ControlCharacters", { "--R", "2\x1B[2J\r" },
            "--R: \"2\\x1B[2J\\x0D\" is not a number" },
        OptionErrorCase {
            "UnknownOptionEscaped", { "--\x1B]0;x\x07" }, "unknown option --\\x1B]0;x\\x07" },
        OptionErrorCase { "UnknownPileKind", { "--pile", "oval" },
            "--pile: \"oval\" is not a pile kind (round or square)" },
        OptionErrorCase { "FormFifteen", { "--form", "15" },
            "--form: \"15\" is not a cap form (2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16)" },
        OptionErrorCase { "UnknownGrade", { "--grade", "c30" },
            "--grade: \"c30\" is not a concrete grade (C15, C20, C25, C30, C35, C40, C45, C50, "
            "C55, C60)" },
        OptionErrorCase { "DepthZero", { "--h0", "0" }, "--h0: \"0\" is not a positive depth" },
        OptionErrorCase {
            "DepthNegative", { "--h0", "-1.2" }, "--h0: \"-1.2\" is not a positive depth" },
        OptionErrorCase {
            "DepthNotFinite", { "--h0", "nan" }, "--h0: \"nan\" is not a finite number" },
        OptionErrorCase { "FlagWithValue", { "--json=yes" }, "--json takes no value" },
        OptionErrorCase { "EmptyFileName", { "--append=" }, "--append: \"\" is not a file name" },
        OptionErrorCase { "PlanAsJpeg", { "--plan", "cap.jpg" },
            "--plan: \"cap.jpg\" is not a drawing the plan can be written as (.png, .svg, .pdf, "
            ".dxf)" },
        OptionErrorCase { "SheetNotPdf", { "--sheet", "sheet.svg" },
            "--sheet: \"sheet.svg\" is not a PDF file name (.pdf)" },
        OptionErrorCase { "UnknownEdition", { "--code", "2010" },
            "--code: \"2010\" is not a code edition (94 for JGJ 94-94, 2008 for JGJ 94-2008)" },
        OptionErrorCase { "ColumnForceZero", { "--code", "2008", "--F", "0" },
            "--F: \"0\" is not a positive number" },
        OptionErrorCase { "ColumnForceNotFinite", { "--code", "2008", "--F", "inf" },
            "--F: \"inf\" is not a finite number" },
        OptionErrorCase { "MomentNotFinite", { "--code", "2008", "--My", "nan" },
            "--My: \"nan\" is not a finite number" },
        OptionErrorCase { "BarCoverZero", { "--code", "2008", "--as", "0" },
            "--as: \"0\" is not a positive number" },
        OptionErrorCase { "UnknownSteel", { "--code", "2008", "--steel", "hrb400" },
            "--steel: \"hrb400\" is not a bar grade (HPB300, HRB335, HRB400, HRB500)" },
        // The first option of the current code names the refusal, whatever follows it.
        OptionErrorCase { "CurrentCodeOptionWithoutItsEdition",
            { "--steel", "HRB335", "--F", "4050" },
            "--steel is an input of the JGJ 94-2008 edition; give --code 2008 with it (the "
            "default is --code 94, from the force on one pile --R)" },
        OptionErrorCase { "CurrentCodeOptionWithTheLegacyEdition",
            { "--code", "94", "--as", "0.1" },
            "--as is an input of the JGJ 94-2008 edition; give --code 2008 with it (the "
            "default is --code 94, from the force on one pile --R)" },
        OptionErrorCase { "ForceOnOnePileWithTheCurrentCode", { "--R", "2000", "--code", "2008" },
            "--R is the force on one pile of JGJ 94-94; --code 2008 designs from the column's "
            "force --F instead" },
        OptionErrorCase { "CurrentCodeCaseToTheResultsFile",
            { "--code", "2008", "--append", "r.rst" },
            "--append: the results file holds JGJ 94-94 rows only; a --code 2008 case is not "
            "appended (--json prints all of its results)" },
        // The engine's own check of the whole case: two piles on the x axis.
        OptionErrorCase { "MomentAboutXOnTwoPiles",
            { "--code", "2008", "--form", "2", "--Mx", "10" },
            "二桩承台的两根桩都在x轴上，不能承受绕x轴的弯矩Mx，请将Mx设为0。" },
        // A cap that cannot be built, in either edition; the current code's own limits.
        OptionErrorCase { "OverlappingPiles", { "--D-ratio", "0.35" },
            "桩距D/桩尺寸d为0.35，不能小于1：桩距小于桩尺寸时，相邻的桩相互重叠。" },
        OptionErrorCase { "PileOutOfTheCapCurrentCode", { "--code", "2008", "--c-ratio", "0.4" },
            "桩心至承台边c/桩尺寸d为0.4，不能小于0.5：桩心至承台边的距离小于桩尺寸的一半时，"
            "桩伸出承台之外。" },
        OptionErrorCase { "ColumnBeyondTheCapCurrentCode",
            { "--code", "2008", "--form", "4", "--b", "3" },
            "柱宽b为3 m，柱截面超出承台：柱中心至x向较近的承台边为1.375 m，b不能大于2.750 m。" },
        OptionErrorCase { "BarsTooHighUp", { "--code", "2008", "--as", "0.6" },
            "钢筋合力点至承台底的距离as为0.6 m，应在0.03～0.5 m之间。" },
        OptionErrorCase {
            "BatchBarsWithValue", { "batch", "--bars=yes" }, "--bars takes no value" },
        OptionErrorCase { "BatchTwoInputs", { "batch", "a.csv", "b.csv" },
            "batch reads one input file, but got a.csv and b.csv" },
        OptionErrorCase {
            "BatchCaseOption", { "batch", "--d", "1" }, "unknown option --d for batch" },
        OptionErrorCase { "BatchOutputWithoutName", { "batch", "-o" }, "-o needs a value" },
        OptionErrorCase { "WaitNegative", { "--wait", "-1" },
            "--wait: \"-1\" is not a number of seconds from 0 to 86400" },
        OptionErrorCase { "WaitLongerThanADay", { "batch", "--wait=1e6" },
            "--wait: \"1e6\" is not a number of seconds from 0 to 86400" },
        OptionErrorCase {
            "WaitNotANumber", { "batch", "--wait", "long" }, "--wait: \"long\" is not a number" },
        OptionErrorCase { "ProjectWithoutFile", { "project" },
            "project needs a project file (FILE.kelmora), or --from-batch IN.csv -o FILE.kelmora" },
        OptionErrorCase { "ProjectTwoFiles", { "project", "a.kelmora", "b.kelmora" },
            "project reads one project file, but got a.kelmora and b.kelmora" },
        OptionErrorCase { "ProjectScheduleNotCsv",
            { "project", "a.kelmora", "--schedule", "s.xlsx" },
            "--schedule: \"s.xlsx\" is not a file name ending in .csv" },
        OptionErrorCase { "ProjectCaseOption", { "project", "a.kelmora", "--R", "1" },
            "unknown option --R for project" },
        OptionErrorCase { "FromBatchWithoutOutput", { "project", "--from-batch", "in.csv" },
            "--from-batch needs -o FILE.kelmora, the project file to write" },
        OptionErrorCase { "FromBatchToStandardOutput",
            { "project", "--from-batch", "in.csv", "-o", "-" },
            "--from-batch needs -o FILE.kelmora, the project file to write" },
        OptionErrorCase { "FromBatchWithAProject",
            { "project", "a.kelmora", "--from-batch", "in.csv", "-o", "b.kelmora" },
            "--from-batch makes a project file and takes no project file nor other outputs" },
        OptionErrorCase { "OutputWithoutBatch", { "project", "a.kelmora", "-o", "b.kelmora" },
            "-o names the project file --from-batch or --from-loads writes" },
        OptionErrorCase { "OutputNotAProject",
            { "project", "--from-batch", "in.csv", "-o", "b.json" },
            "-o: \"b.json\" is not a file name ending in .kelmora" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

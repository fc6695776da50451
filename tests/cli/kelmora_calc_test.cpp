// The built calculator run as a user runs it: arguments, files, standard streams, exit status.
#include "calc_run.h"
#include "engine/design_evaluation.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

TEST(KelmoraCalc, WithoutArgumentsPrintsTheDefaultCase)
{
    TemporaryFolder folder;
    const CalcRun run = Calc(folder, {});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Contains(
        run.out, "  governing                           1.056 m         (corner-pile punching)\n"))
        << run.out;
    EXPECT_EQ(run.err, "");
}

TEST(KelmoraCalc, PrintsTheSameWhateverTheLocale)
{
    TemporaryFolder folder;
    const CalcRun plain = Calc(folder, { "--json", "--d", "0.75" });
    const CalcRun german = Calc(folder, { "--json", "--d", "0.75" }, "", "LC_ALL=de_DE.UTF-8");
    EXPECT_EQ(german.out, plain.out);
    EXPECT_TRUE(Contains(german.out, "\"d\": 0.75,"));
    WriteFileBytes(folder.Path("in.csv"), kInput);
    EXPECT_EQ(Calc(folder, { "batch", "in.csv" }, "", "LC_ALL=de_DE.UTF-8").out, kOutput);
}

// The environments of an English and a Chinese desktop, and of none (the C locale): the
// desktop program's interface would speak English, Chinese and Chinese.
const std::string kEnglishUser = "LC_ALL= LC_MESSAGES= LANGUAGE= LANG=en_US.UTF-8";
const std::string kChineseUser = "LC_ALL= LC_MESSAGES= LANGUAGE= LANG=zh_CN.UTF-8";
const std::string kNoLanguage = "LC_ALL=C LANGUAGE= LANG=";

TEST(KelmoraCalc, GivesTheNotesAndProjectMessagesInTheUsersLanguage)
{
    TemporaryFolder folder;
    // A two-pile cap at 2.5 d: two checks not required, and a note on the spacing.
    const std::vector<std::string> twoPiles
        = { "--code", "2008", "--form", "2", "--D-ratio", "2.5" };
    WriteFileBytes(folder.Path("bad.kelmora"), "{\"format\": 1}\n");
    const CalcRun english = Calc(folder, twoPiles, "", kEnglishUser);
    EXPECT_TRUE(Contains(english.out,
        "    why                               A two-pile cap needs no corner-pile punching check "
        "(5.9.7)\n"))
        << english.out;
    EXPECT_TRUE(
        Contains(english.out, "Notes\n  - The smallest pile spacing, 1.250 m, is less than"))
        << english.out;
    EXPECT_EQ(Calc(folder, { "project", "bad.kelmora" }, "", kEnglishUser).err,
        "kelmora-calc: bad.kelmora: This is not a project file of Pile Cap Design (\"format\": "
        "\"kelmora-project\" is missing).\n");
    for (const std::string& environment : { kChineseUser, kNoLanguage }) {
        const CalcRun chinese = Calc(folder, twoPiles, "", environment);
        EXPECT_TRUE(Contains(chinese.out, "两桩承台不需进行角桩冲切验算（5.9.7）\n"))
            << environment;
        EXPECT_TRUE(Contains(chinese.out, "Notes\n  - 最小桩距1.250 m小于3d = 1.500 m"))
            << environment;
        EXPECT_EQ(Calc(folder, { "project", "bad.kelmora" }, "", environment).err,
            "kelmora-calc: bad.kelmora: 不是承台计算的工程文件（缺少 \"format\": "
            "\"kelmora-project\"）。\n")
            << environment;
    }
}

// What the calculator writes for other programs is the same in every language: the JSON, the
// batch's CSV, the results file, a project and its schedule and drawing.
TEST(KelmoraCalc, WritesTheSameOutputsWhateverTheUsersLanguage)
{
    std::string written[2];
    for (int i = 0; i < 2; ++i) {
        TemporaryFolder folder;
        const std::string& environment = i == 0 ? kEnglishUser : kChineseUser;
        WriteFileBytes(folder.Path("in.csv"), kInput);
        const CalcRun json = Calc(folder,
            { "--code", "2008", "--form", "2", "--D-ratio", "2.5", "--json" }, "", environment);
        const CalcRun batch
            = Calc(folder, { "batch", "in.csv", "--append", "r.rst" }, "", environment);
        Calc(folder, { "project", "--from-batch", "in.csv", "-o", "p.kelmora" }, "", environment);
        Calc(folder, { "project", "p.kelmora", "--schedule", "s.csv", "--dxf", "p.dxf" }, "",
            environment);
        EXPECT_EQ(json.status + batch.status, 0) << json.err << batch.err;
        written[i] = json.out + batch.out + ReadFileBytes(folder.Path("r.rst"))
            + ReadFileBytes(folder.Path("p.kelmora")) + ReadFileBytes(folder.Path("s.csv"))
            + ReadFileBytes(folder.Path("p.dxf"));
    }
    EXPECT_TRUE(Contains(written[1], "最小桩距1.250 m")) << "the JSON's notes stay Chinese";
    EXPECT_TRUE(Contains(written[1], "承台编号,数量")) << "and so does the schedule";
    EXPECT_EQ(written[0], written[1]);
}

TEST(KelmoraCalc, RefusesABadOptionWithStatusTwo)
{
    TemporaryFolder folder;
    const CalcRun run = Calc(folder, { "--form", "13", "--append", "results.rst" });
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
        "kelmora-calc: --form: \"13\" is not a cap form (2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, "
        "16)\nTry 'kelmora-calc --help' for more information.\n");
    EXPECT_FALSE(FileExists(folder.Path("results.rst")));
}

TEST(KelmoraCalc, PrintsHelpAndVersion)
{
    TemporaryFolder folder;
    const CalcRun help = Calc(folder, { "--help" });
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(
        Contains(help.out, "kelmora-calc batch [IN.csv] [-o OUT.csv] [--bars] [--append FILE]"));
    const CalcRun version = Calc(folder, { "--version" });
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(
        version.out, std::string("kelmora-calc (Kelmora 承台计算) ") + KELMORA_VERSION + "\n");
}

TEST(KelmoraCalc, BatchReadsStandardInputAndWritesStandardOutput)
{
    TemporaryFolder folder;
    const CalcRun run = Calc(folder, { "batch" }, kInput);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kOutput);
    EXPECT_EQ(run.err, "");
}

TEST(KelmoraCalc, BatchWritesTheOutputFileAndReportsBadRows)
{
    TemporaryFolder folder;
    WriteFileBytes(folder.Path("in.csv"), kInput + "square,4,C30,0.5,3.5,1,0.6,0.6,2e400\r\n");
    const CalcRun run = Calc(folder, { "batch", "in.csv", "-o", "out.csv" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
        "kelmora-calc: in.csv:4: field \"R\": \"2e400\" is out of the range of numbers; row left "
        "out\n");
    EXPECT_EQ(ReadFileBytes(folder.Path("out.csv")), kOutput);
}

TEST(KelmoraCalc, BatchReportsFilesItCannotReadOrWrite)
{
    TemporaryFolder folder;
    CalcRun run = Calc(folder, { "batch", "absent.csv" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kelmora-calc: absent.csv: No such file or directory\n");

    std::filesystem::create_directory(folder.Path("cases"));
    run = Calc(folder, { "batch", "cases" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kelmora-calc: cases: Is a directory\n");

    WriteFileBytes(folder.Path("in.csv"), kInput);
    run = Calc(folder, { "batch", "in.csv", "-o", "/dev/full" });
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, "kelmora-calc: /dev/full: writing failed")) << run.err;

    run = Calc(folder, { "batch", "in.csv", "-o", "./in.csv" });
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(ReadFileBytes(folder.Path("in.csv")), kInput);
}

TEST(KelmoraCalc, AppendsCasesAndBatchRowsToOneResultsFile)
{
    TemporaryFolder folder;
    EXPECT_EQ(Calc(folder, { "--append", "results.rst" }).status, 0);
    WriteFileBytes(folder.Path("in.csv"), kInput + "round,3,C30,0.5,3.5,1,0.6,0.6,1e300\r\n");
    const CalcRun batch = Calc(folder, { "batch", "in.csv", "--append", "results.rst" });
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(
        batch.err, "kelmora-calc: in.csv:4: no finite h0_corner; row not saved to results.rst\n");
    EXPECT_EQ(Calc(folder,
                  { "--pile", "square", "--form", "4", "--h0", "1.1", "--append", "results.rst" })
                  .status,
        0);

    const std::string bytes = ReadFileBytes(folder.Path("results.rst"));
    // One header (twelve CR LF lines), then four rows: the default case, the two batch rows,
    // and four piles with the bars at the chosen 1.1 m (7494.2 mm2 printed as 7494).
    std::size_t headerEnd = 0;
    for (int line = 0; line < 12; ++line)
        headerEnd = bytes.find("\r\n", headerEnd) + 2;
    const std::string rows = bytes.substr(headerEnd);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 4);
    const std::size_t firstRowEnd = rows.find("\r\n");
    EXPECT_TRUE(Contains(rows.substr(0, firstRowEnd), "  C30      1.056   0.991   0.729   1.056 "))
        << rows;
    EXPECT_TRUE(rows.ends_with("   0.871   1.047   0.643   1.100    7494    7494\r\n"));
}

TEST(KelmoraCalc, BatchWithARefusedResultsFileLeavesTheOutputAsItWas)
{
    TemporaryFolder folder;
    WriteFileBytes(folder.Path("in.csv"), kInput);
    WriteFileBytes(folder.Path("out.csv"), "yesterday's results\n");
    std::filesystem::create_directory(folder.Path("results.rst"));
    const CalcRun run
        = Calc(folder, { "batch", "in.csv", "-o", "out.csv", "--append", "results.rst" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kelmora-calc: results.rst: Is a directory\n");
    EXPECT_EQ(ReadFileBytes(folder.Path("out.csv")), "yesterday's results\n");
}

TEST(KelmoraCalc, AppendsNothingForACaseWithoutDepths)
{
    TemporaryFolder folder;
    const CalcRun run = Calc(folder, { "--R", "1e300", "--append", "results.rst" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kelmora-calc: results.rst: no finite h0_corner; the row was not saved\n");
    EXPECT_FALSE(FileExists(folder.Path("results.rst")));
}

TEST(KelmoraCalc, DesignsTheNinePileWorkedExampleToTheCurrentCode)
{
    TemporaryFolder folder;
    const std::vector<std::string> example
        = { "--code", "2008", "--pile", "square", "--form", "9", "--d", "0.4", "--D-ratio", "3",
              "--b", "0.5", "--h", "0.5", "--grade", "C25", "--F", "4050", "--h0", "1.0" };
    std::vector<std::string> arguments = example;
    arguments.push_back("--json");
    const CalcRun run = Calc(folder, arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const nlohmann::json json = nlohmann::json::parse(run.out);
    // As the engine's tests take the example and as it was published: Fl = 3600 kN against a
    // column punching capacity of 5474 kN at h0 = 1.0 m (printed to whole kN, hence 0.5).
    const nlohmann::json& column = json["checks"][1];
    EXPECT_EQ(column["check"], "column_punching");
    EXPECT_NEAR(column["demand_kN"].get<double>(), 3600, 1e-9);
    EXPECT_NEAR(column["capacity_kN"].get<double>(), 5474, 0.5);
    DesignCase designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 9;
    designCase.d = 0.4;
    designCase.spacingRatio = 3;
    designCase.b = designCase.h = 0.5;
    designCase.gradeIndex = 2;
    designCase.F = 4050;
    const DesignEvaluation e = EvaluateDesign(designCase, 1.0);
    EXPECT_EQ(column["capacity_kN"], e.checks[1].capacity);
    EXPECT_EQ(json["h0_selected"], 1.0);
    EXPECT_EQ(json["h"], e.thickness);
    EXPECT_EQ(json["reactions_kN"].size(), 9u);
    EXPECT_EQ(json["bars"].size(), 2u);

    const CalcRun summary = Calc(folder, example);
    EXPECT_EQ(summary.status, 0);
    EXPECT_TRUE(Contains(summary.out, "  column punching, 5.9.7              holds"))
        << summary.out;
}

TEST(KelmoraCalc, KeepsCurrentCodeCasesOutOfTheResultsFile)
{
    TemporaryFolder folder;
    CalcRun run = Calc(folder, { "--code", "2008", "--F", "4050", "--append", "results.rst" });
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Contains(run.err, "--append: the results file holds JGJ 94-94 rows only"))
        << run.err;
    EXPECT_FALSE(FileExists(folder.Path("results.rst")));

    WriteFileBytes(folder.Path("in.csv"),
        "pile,form,grade,d,D_ratio,c_ratio,b,h,R,code,F\n"
        "square,9,C25,0.4,3,1,0.5,0.5,,2008,4050\nsquare,4,C30,0.5,3.5,1,0.6,0.6,2000,,\n");
    run = Calc(folder, { "batch", "in.csv", "-o", "out.csv", "--append", "results.rst" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "kelmora-calc: in.csv:2: a row of code 2008 is not saved to results.rst, which holds "
        "JGJ 94-94 results only\n");
    // The header and the one legacy row: the four piles' example row.
    const std::string bytes = ReadFileBytes(folder.Path("results.rst"));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 13);
    EXPECT_TRUE(bytes.ends_with("   0.871   1.047   0.643   1.047    7874    7874\r\n")) << bytes;
    const std::string output = ReadFileBytes(folder.Path("out.csv"));
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 3) << output;
}

// Qt's painting without a window system: no display, no platform named.
const std::string kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";

struct PlanFileCase {
    const char* name;
    const char* file;
    std::string start; //!< the format's signature, as its readers check it
};

class PlanFileTable : public ::testing::TestWithParam<PlanFileCase> { };

TEST_P(PlanFileTable, IsWrittenInTheTypeOfItsExtensionWithoutADisplay)
{
    const PlanFileCase& c = GetParam();
    TemporaryFolder folder;
    const CalcRun run = Calc(folder, { "--form", "4", "--plan", c.file }, "", kNoDisplay);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(ReadFileBytes(folder.Path(c.file)).starts_with(c.start));
}

INSTANTIATE_TEST_SUITE_P(KelmoraCalc, PlanFileTable,
    ::testing::Values(PlanFileCase { "Svg", "cap.svg", "<?xml" },
        PlanFileCase { "Png", "cap.png", std::string("\x89PNG\r\n\x1a\n", 8) },
        PlanFileCase { "Pdf", "cap.PDF", "%PDF-" },
        // dxflib's banner comment, then the header section.
        PlanFileCase { "Dxf", "cap.dxf", "999\ndxflib" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KelmoraCalc, WritesThePlanOfTheCase)
{
    TemporaryFolder folder;
    CalcRun run = Calc(folder, { "--form", "4", "--plan", "cap.svg" });
    EXPECT_EQ(run.status, 0);
    // Four piles with the defaults, a 2.75 m square cap drawn at 1:20.
    const std::string svg = ReadFileBytes(folder.Path("cap.svg"));
    EXPECT_TRUE(Contains(svg, ">承台平面图 1:20（尺寸单位：mm）</text>")) << svg;
    EXPECT_TRUE(Contains(svg, ">2750</text>")) << svg;

    run = Calc(folder, { "--plan", "missing/cap.png" });
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("kelmora-calc: ")) << run.err;
    EXPECT_TRUE(Contains(run.err, "missing/cap.png")) << run.err;
    // The summary is printed all the same.
    EXPECT_TRUE(Contains(run.out, "governing")) << run.out;

    run = Calc(folder, { "--plan", "cap.jpg" });
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(FileExists(folder.Path("cap.jpg")));
}

//! The text of a PDF file by poppler's pdftotext, with runs of white space made one space.
std::string PdfText(const TemporaryFolder& folder, const std::string& name)
{
    const std::string command = "pdftotext -enc UTF-8 " + ShellQuoted(folder.Path(name)) + " "
        + ShellQuoted(folder.Path("text.txt"));
    if (std::system(command.c_str()) != 0)
        return "";
    std::string text;
    for (char ch : ReadFileBytes(folder.Path("text.txt"))) {
        const bool space = ch == ' ' || ch == '\n' || ch == '\f';
        if (!space || (!text.empty() && text.back() != ' '))
            text += space ? ' ' : ch;
    }
    return text;
}

TEST(KelmoraCalc, WritesTheSheetAtTheGoverningDepthOrTheChosenOne)
{
    TemporaryFolder folder;
    CalcRun run = Calc(
        folder, { "--pile", "square", "--form", "4", "--sheet", "sheet.pdf" }, "", kNoDisplay);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_TRUE(ReadFileBytes(folder.Path("sheet.pdf")).starts_with("%PDF-"));
    // The batch's known row of square piles, form 4; column punching governs.
    std::string text = PdfText(folder, "sheet.pdf");
    for (const char* part :
        { "桩型：方桩", "角桩冲切所需 h0 = 0.871 m", "整体冲切所需 h0 = 1.047 m",
            "剪切所需 h0 = 0.643 m", "控制高度 h0 = 1.047 m（整体冲切）", "选用 h0 = 1.047 m",
            "Asx = 7873.6 mm²", "Asy = 7873.6 mm²" })
        EXPECT_TRUE(Contains(text, part)) << part << " in " << text;

    // At a chosen depth the bars follow it: 7494.2 mm2 at 1.1 m, as --json gives.
    run = Calc(
        folder, { "--pile", "square", "--form", "4", "--h0", "1.1", "--sheet", "chosen.pdf" });
    ASSERT_EQ(run.status, 0) << run.err;
    text = PdfText(folder, "chosen.pdf");
    for (const char* part : { "控制高度 h0 = 1.047 m", "选用 h0 = 1.100 m", "Asx = 7494.2 mm²" })
        EXPECT_TRUE(Contains(text, part)) << part << " in " << text;
}

TEST(KelmoraCalc, WritesTheCurrentCodesSheetAndPlanForACaseOfThatEdition)
{
    // The published nine-pile example: F = 4050 kN on square piles 400 mm at 1.2 m under a
    // 500 mm column, C25, h0 = 1.0 m: Fl = 3600 kN, beta0 = 0.884, betahp = 0.975 and a column
    // punching capacity of 5474 kN under clause 5.9.7.
    TemporaryFolder folder;
    CalcRun run = Calc(folder,
        { "--code", "2008", "--pile", "square", "--form", "9", "--d", "0.4", "--D-ratio", "3",
            "--b", "0.5", "--h", "0.5", "--grade", "C25", "--F", "4050", "--h0", "1.0", "--sheet",
            "sheet.pdf", "--plan", "plan.svg" },
        "", kNoDisplay);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = PdfText(folder, "sheet.pdf");
    for (const char* part : { "JGJ 94-2008", "整体冲切（5.9.7） 5474.4 kN", "Fl = 3600.0 kN",
             "β0x = 0.884", "βhp = 0.975", "选用 h0 = 1.000 m" })
        EXPECT_TRUE(Contains(text, part)) << part << " in " << text;
    // The legacy sheet's force on one pile has no place on it.
    EXPECT_FALSE(Contains(text, "单桩承载力设计值")) << text;

    const std::string plan = ReadFileBytes(folder.Path("plan.svg"));
    EXPECT_TRUE(Contains(plan, "4050")) << plan;
    EXPECT_FALSE(Contains(plan, "单桩承载力设计值为")) << plan;
}

TEST(KelmoraCalc, RefusesASheetThatIsNotPdfAndReportsOneItCannotWrite)
{
    TemporaryFolder folder;
    CalcRun run = Calc(folder, { "--sheet", "sheet.txt" });
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Contains(run.err, "--sheet: \"sheet.txt\" is not a PDF file name")) << run.err;
    EXPECT_FALSE(FileExists(folder.Path("sheet.txt")));

    run = Calc(folder, { "--sheet", "missing/sheet.pdf", "--plan", "cap.svg" });
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, "missing/sheet.pdf")) << run.err;
    EXPECT_TRUE(FileExists(folder.Path("cap.svg"))); // what could be written, was
}

TEST(KelmoraCalc, DrawingsKeepTheNumbersOfTheCLocale)
{
    TemporaryFolder folder;
    const CalcRun plain = Calc(folder, { "--d", "0.75" });
    const CalcRun german
        = Calc(folder, { "--d", "0.75", "--plan", "cap.png" }, "", "LC_ALL=de_DE.UTF-8");
    EXPECT_EQ(german.status, 0) << german.err;
    EXPECT_EQ(german.out, plain.out);
}

TEST(KelmoraCalc, BatchNeedsNoWindowSystem)
{
    TemporaryFolder folder;
    WriteFileBytes(folder.Path("in.csv"), kInput);
    // A platform that cannot start here: the batch never starts Qt, so it does not notice.
    const CalcRun run = Calc(
        folder, { "batch", "in.csv" }, "", "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, kOutput);
    EXPECT_EQ(run.err, "");
}

TEST(KelmoraCalc, WritesNoBlankTextsWhereNoChineseFontIsInstalled)
{
    TemporaryFolder folder;
    // A font configuration that finds no fonts at all.
    WriteFileBytes(folder.Path("fonts.conf"),
        "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + folder.Path("no fonts") + "</dir><cachedir>"
            + folder.Path("cache") + "</cachedir></fontconfig>\n");
    const std::string noFonts = "FONTCONFIG_FILE=" + ShellQuoted(folder.Path("fonts.conf"));
    CalcRun run = Calc(folder, { "--sheet", "sheet.pdf", "--plan", "cap.png" }, "", noFonts);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(
        Contains(run.err, "kelmora-calc: sheet.pdf: no font with Chinese characters is installed"))
        << run.err;
    EXPECT_TRUE(Contains(run.err, "kelmora-calc: cap.png: no font")) << run.err;
    EXPECT_FALSE(FileExists(folder.Path("sheet.pdf")));
    EXPECT_FALSE(FileExists(folder.Path("cap.png")));
    // An SVG keeps its texts as characters, for the viewer's fonts to show.
    run = Calc(folder, { "--plan", "cap.svg" }, "", noFonts);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(FileExists(folder.Path("cap.svg")));
}

TEST(KelmoraCalc, DrawingOnAPlatformThatCannotStartIsReported)
{
    TemporaryFolder folder;
    const CalcRun run = Calc(folder, { "--plan", "cap.png" }, "",
        "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, "kelmora-calc: the drawings cannot be painted")) << run.err;
    EXPECT_FALSE(FileExists(folder.Path("cap.png")));
}

} // namespace

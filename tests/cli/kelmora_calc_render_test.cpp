// The calculator's painting library: loaded for PNG, PDF and the sheet only, and a clear
// message where it is missing.
#include "calc_run.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct LoadCase {
    const char* name;
    std::vector<std::string> arguments;
    bool paints; //!< whether the run needs Qt's painting
};

void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.name;
}

class QtLoadTable : public ::testing::TestWithParam<LoadCase> { };

// The dynamic loader's own account (LD_DEBUG=files) of every library it loads, needed or
// opened by dlopen: a Qt library in it is Qt in the process.
TEST_P(QtLoadTable, LoadsQtOnlyToPaint)
{
    const LoadCase& c = GetParam();
    TemporaryFolder folder;
    WriteFileBytes(folder.Path("in.csv"), kInput);
    const CalcRun run = Calc(folder, c.arguments, "", "LD_DEBUG=files");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Contains(run.err, "file=libQt6Gui.so"), c.paints) << run.err;
    EXPECT_EQ(Contains(run.err, "kelmora-render.so"), c.paints) << run.err;
}

INSTANTIATE_TEST_SUITE_P(KelmoraCalcRender, QtLoadTable,
    ::testing::Values(LoadCase { "Summary", {}, false },
        LoadCase { "Json", { "--json", "--pile", "square", "--form", "4" }, false },
        LoadCase { "SvgPlan", { "--plan", "cap.svg" }, false },
        LoadCase { "DxfPlan", { "--plan", "cap.dxf" }, false },
        LoadCase { "Append", { "--append", "results.rst" }, false },
        LoadCase { "Batch", { "batch", "in.csv", "-o", "out.csv" }, false },
        LoadCase {
            "Project", { "project", "--from-batch", "in.csv", "-o", "caps.kelmora" }, false },
        LoadCase { "PngPlan", { "--plan", "cap.png" }, true },
        LoadCase { "PdfPlan", { "--plan", "cap.pdf" }, true },
        LoadCase { "Sheet", { "--sheet", "sheet.pdf" }, true }),
    [](const auto& info) { return std::string(info.param.name); });

// A copy of the calculator where no painting library lies beside it: everything but the
// painted files works, and those name the library they need; one case's before anything is
// written or printed.
TEST(KelmoraCalcRender, WithoutItsLibraryPaintsNothingAndNamesIt)
{
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path("bin"));
    const std::string program = folder.Path("bin/kelmora-calc");
    std::filesystem::copy_file(KELMORA_CALC_PATH, program);

    CalcRun run = CalcAt(program, folder, { "--plan", "cap.svg" });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, "governing")) << run.out;
    EXPECT_TRUE(ReadFileBytes(folder.Path("cap.svg")).starts_with("<?xml"));

    for (const char* option : { "--plan", "--sheet" }) {
        run = CalcAt(program, folder, { option, "drawing.pdf", "--append", "results.rst" });
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_EQ(run.out, "") << option;
        EXPECT_TRUE(run.err.starts_with(
            "kelmora-calc: the drawings cannot be painted: " + folder.Path("lib/")))
            << run.err;
        EXPECT_TRUE(Contains(run.err, "/kelmora/kelmora-render.so: ")) << run.err;
        EXPECT_TRUE(Contains(run.err, "No such file")) << run.err;
        EXPECT_FALSE(FileExists(folder.Path("drawing.pdf")));
        EXPECT_FALSE(FileExists(folder.Path("results.rst")));
    }

    // A project's book likewise; its other outputs do not need the library.
    WriteFileBytes(folder.Path("in.csv"), kInput);
    run = CalcAt(program, folder, { "project", "--from-batch", "in.csv", "-o", "caps.kelmora" });
    ASSERT_EQ(run.status, 0) << run.err;
    run = CalcAt(
        program, folder, { "project", "caps.kelmora", "--dxf", "caps.dxf", "--book", "book.pdf" });
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("kelmora-calc: the drawings cannot be painted: ")) << run.err;
    EXPECT_TRUE(FileExists(folder.Path("caps.dxf")));
    EXPECT_FALSE(FileExists(folder.Path("book.pdf")));
}

} // namespace

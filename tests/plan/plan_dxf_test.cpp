// The DXF files: numbers formatted as dxflib's own writer formats them, and a project's
// drawing, written cap by cap, byte for byte the drawing dxflib wrote of the whole grid.
#include "plan/plan_drawing.h"
#include "plan/plan_dxf.h"
#include "plan/project_drawing.h"

#include <cmath>
#include <cstdlib>
#include <dxflib/dl_writer_ascii.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

//! The values dxflib's writer writes for values, one a line, through its own file.
std::vector<std::string> DxflibReals(const std::vector<double>& values)
{
    std::string path = (std::filesystem::temp_directory_path() / "kelmora-dxf-XXXXXX").string();
    const int fd = ::mkstemp(path.data());
    if (fd < 0)
        return {};
    ::close(fd);
    {
        DL_WriterA writer(path.c_str(), DL_Codes::AC1009);
        for (double value : values)
            writer.dxfReal(10, value);
        writer.close();
    }
    std::istringstream text(ReadFile(path));
    std::filesystem::remove(path);
    std::vector<std::string> lines;
    for (std::string code, value; std::getline(text, code) && std::getline(text, value);)
        lines.push_back(value);
    return lines;
}

TEST(DxfReal, IsWrittenAsDxflibsOwnWriterWritesIt)
{
    // dxflib's writer formats into 256 characters: beyond 1e238 it overflows them.
    std::vector<double> values
        = { 0.0, -0.0, 875.0, -505.05, 1510.4502939999999853, 1e-20, -1e-17, 5e-17, 1.5e-16,
              123456789012345678.0, 1e200, -1e200, std::numeric_limits<double>::denorm_min(),
              std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
              std::numeric_limits<double>::quiet_NaN(), 0.1, 2.0 / 3.0, 1.5707963267948966 };
    // Halfway between two 16-decimal texts: k / 2^17 for odd k has a 5 in its 17th decimal,
    // where the rounding to even decides.
    for (int k = 1; k < 4000; k += 2)
        values.push_back(std::ldexp(static_cast<double>(k), -17));
    // Coordinates as the drawings write them: millimetres to the nanometre.
    std::srand(29);
    for (int i = 0; i < 5000; ++i) {
        const double metres = (std::rand() / static_cast<double>(RAND_MAX) - 0.5) * 40;
        values.push_back(std::round(metres * 1e9) / 1e6 + 0.0);
    }
    const std::vector<std::string> expected = DxflibReals(values);
    ASSERT_EQ(expected.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        ASSERT_EQ(DxfRealText(values[i]), expected[i]) << "value " << i;
}

ProjectCap Cap(
    const char* name, int count, PileKind pile, CapForm form, std::initializer_list<double> sizes)
{
    ProjectCap cap;
    cap.name = name;
    cap.count = count;
    DesignCase& designCase = cap.designCase;
    designCase.pileKind = pile;
    designCase.capForm = form;
    const double* size = sizes.begin();
    designCase.d = size[0];
    designCase.spacingRatio = size[1];
    designCase.edgeRatio = size[2];
    designCase.b = size[3];
    designCase.h = size[4];
    designCase.R = size[5];
    return cap;
}

TEST(ProjectDxf, IsTheWholeGridByteForByte)
{
    // Caps whose own plans are at 1:20, 1:100 and 1:50, all drawn at the drawing's 1:100,
    // counts, and a name with a character GBK lacks (written "?"). The file is the one
    // dxflib wrote of the whole grid composed at once.
    Project project;
    project.caps = { Cap("CT-1", 2, PileKind::Round, 2, { 0.3, 3.0, 1.0, 0.4, 0.4, 800 }),
        Cap("承台\U0001F600", 1, PileKind::Square, 16, { 0.8, 4.0, 1.5, 1.0, 1.2, 4000 }),
        Cap("CT-3", 5, PileKind::Round, 3, { 0.5, 3.5, 1.0, 0.6, 0.6, 2000 }) };
    StringSink sink;
    std::string error;
    ASSERT_TRUE(WriteProjectDxf(project, sink, error)) << error;
    EXPECT_EQ(sink.Text(), ReadFile(KELMORA_PLAN_FIXTURES "/three_caps.dxf"));
}

//! The height (group 40) of every TEXT entity of a DXF file, with its layer (group 8).
std::vector<std::pair<std::string, double>> TextHeights(const std::string& dxf)
{
    std::istringstream in(dxf);
    std::vector<std::pair<std::string, double>> heights;
    bool inText = false;
    std::string layer;
    for (std::string code, value; std::getline(in, code) && std::getline(in, value);) {
        const int group = std::atoi(code.c_str());
        if (group == 0) {
            inText = value == "TEXT";
            continue;
        }
        if (inText && group == 8)
            layer = value;
        if (inText && group == 40)
            heights.emplace_back(layer, std::strtod(value.c_str(), nullptr));
    }
    return heights;
}

TEST(ProjectDxf, EveryCapsTextsAreAsHighAsAnyOthers)
{
    // A small two-pile cap whose own plan is at 1:20, a large sixteen-pile cap at 1:100: in
    // one drawing both at its one scale, 1:100, so that a pile's label, a dimension figure
    // and a cap's label are each one height: 3 mm, 2.5 mm and 5 mm on paper at 1:100.
    Project project;
    project.caps = { Cap("CT-1", 2, PileKind::Round, 2, { 0.3, 3.0, 1.0, 0.4, 0.4, 800 }),
        Cap("CT-2", 1, PileKind::Square, 16, { 0.8, 4.0, 1.5, 1.0, 1.2, 4000 }) };
    ASSERT_EQ(PlanDrawingLeastScale(project.caps[0].designCase, kPlanPageFrame), 20);
    ASSERT_EQ(PlanDrawingLeastScale(project.caps[1].designCase, kPlanPageFrame), 100);
    StringSink sink;
    std::string error;
    ASSERT_TRUE(WriteProjectDxf(project, sink, error)) << error;
    std::map<std::string, std::set<double>> byLayer;
    for (const auto& [layer, height] : TextHeights(sink.Text()))
        byLayer[layer].insert(height);
    EXPECT_EQ(byLayer["DIM"], (std::set<double> { 250 }));
    EXPECT_EQ(byLayer["TEXT"], (std::set<double> { 300, 500 }));
}

TEST(ProjectDxf, AProjectWithoutCapsHasNoDrawing)
{
    StringSink sink;
    std::string error;
    EXPECT_FALSE(WriteProjectDxf(Project {}, sink, error));
    EXPECT_EQ(error, "工程中还没有承台");
    EXPECT_TRUE(sink.Text().empty());
}

} // namespace

// A project's DXF drawing beside its floor, the same text written buffered with the least
// work: every cap's plan composed once and the whole grid held in memory (as the drawing was
// made before, at hundreds of MiB for 10,000 caps), then its text written through the same
// DXF writer into a buffered file and synced. The two files must be the same bytes. Runs of
// each in turn, so that both see the same load of a shared machine.
// Usage: project_dxf PROJECT.kelmora [RUNS]   (bench/project_dxf.sh makes the projects; RUNS 3)
// Target: the drawing within 1.3 times the floor.
#include "document/file_io.h"
#include "document/project.h"
#include "plan/plan_dxf.h"
#include "plan/project_drawing.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

//! The C library's buffered stream as a sink.
class FileSink final : public ByteSink {
public:
    explicit FileSink(const std::string& path)
        : m_file(std::fopen(path.c_str(), "wb"))
    {
    }
    ~FileSink()
    {
        if (m_file != nullptr)
            std::fclose(m_file);
    }
    void Write(std::string_view bytes) override
    {
        if (m_file != nullptr)
            std::fwrite(bytes.data(), 1, bytes.size(), m_file);
    }

private:
    std::FILE* m_file;
};

constexpr DrawingFrame kCellFrame { kPlanPageFrame.width, kPlanPageFrame.height, false, false };

//! Adds plan to grid moved by (dx, dy) [m], its texts scaled to keep their height on paper.
void Place(PlanDrawing& grid, const PlanDrawing& plan, double dx, double dy)
{
    for (DrawingPath path : plan.paths) {
        for (DrawingPoint& point : path.points)
            point = { point.x + dx, point.y + dy };
        grid.paths.push_back(std::move(path));
    }
    for (DrawingCircle circle : plan.circles) {
        circle.centre = { circle.centre.x + dx, circle.centre.y + dy };
        grid.circles.push_back(circle);
    }
    for (DrawingText text : plan.texts) {
        text.at = { text.at.x + dx, text.at.y + dy };
        text.size *= plan.scale / grid.scale;
        grid.texts.push_back(std::move(text));
    }
}

//! The whole grid at once, as WriteProjectDxf lays it out cap by cap.
PlanDrawing ComposeGrid(const Project& project)
{
    std::vector<PlanDrawing> plans;
    double cellWidth = 0, cellHeight = 0;
    for (const ProjectCap& cap : project.caps) {
        plans.push_back(ComposePlanDrawing(cap.designCase.pileKind, cap.designCase, kCellFrame));
        cellWidth = std::max(cellWidth, plans.back().bounds.Width());
        cellHeight = std::max(cellHeight, plans.back().bounds.Height());
    }
    PlanDrawing grid;
    grid.scale = plans.front().scale;
    const double gap = kGridGap * std::max(cellWidth, cellHeight);
    const std::size_t columns
        = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(plans.size()))));
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const PlanDrawing& plan = plans[i];
        const double labelHeight = 2 * kCapLabelSize * plan.scale / 1000;
        const double left = static_cast<double>(i % columns) * (cellWidth + gap);
        const double top = -static_cast<double>(i / columns) * (cellHeight + labelHeight + gap);
        Place(grid, plan, left + (cellWidth - plan.bounds.Width()) / 2 - plan.bounds.left,
            top - plan.bounds.top);
        const ProjectCap& cap = project.caps[i];
        grid.texts.push_back({ DrawingLayer::Text,
            { left + cellWidth / 2, top - plan.bounds.Height() - labelHeight * 0.75 },
            TextAlign::Centre, false, kCapLabelSize * plan.scale / grid.scale,
            cap.name + " ×" + std::to_string(cap.count) });
        const DrawingBox cell { left, top - plan.bounds.Height() - labelHeight, left + cellWidth,
            top };
        grid.bounds = i == 0
            ? cell
            : DrawingBox { std::min(grid.bounds.left, cell.left),
                  std::min(grid.bounds.bottom, cell.bottom),
                  std::max(grid.bounds.right, cell.right), std::max(grid.bounds.top, cell.top) };
    }
    return grid;
}

//! The floor: the whole grid composed, then written buffered and synced.
bool WriteFloor(const Project& project, const std::string& path)
{
    const PlanDrawing grid = ComposeGrid(project);
    std::string error;
    {
        FileSink sink(path);
        DxfWriter writer(sink);
        writer.Begin(grid.bounds, false);
        for (const DrawingCircle& circle : grid.circles)
            writer.Circle(circle);
        for (const DrawingPath& drawingPath : grid.paths)
            writer.Path(drawingPath);
        for (const DrawingText& text : grid.texts) {
            if (!writer.Text(text, grid.scale, error))
                return false;
        }
        writer.End();
    }
    const int fd = ::open(path.c_str(), O_RDONLY);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return synced;
}

bool WriteDrawing(const Project& project, const std::string& path, std::string& error)
{
    ReplacingFile file;
    return file.Open(path, error) && WriteProjectDxf(project, file, error) && file.Commit(error);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: project_dxf PROJECT.kelmora [RUNS]\n");
        return 2;
    }
    Project project;
    std::string error;
    if (!LoadProject(argv[1], project, error)) {
        std::fprintf(stderr, "project_dxf: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const std::string folder = std::filesystem::path(argv[1]).parent_path().string();
    const std::string floorPath = folder + "/floor.dxf", drawingPath = folder + "/drawing.dxf";
    std::vector<double> floorTimes, drawingTimes;
    for (int run = 0; run < runs; ++run) {
        Clock::time_point start = Clock::now();
        if (!WriteFloor(project, floorPath))
            return 1;
        floorTimes.push_back(Seconds(start));
        start = Clock::now();
        if (!WriteDrawing(project, drawingPath, error)) {
            std::fprintf(stderr, "project_dxf: %s\n", error.c_str());
            return 1;
        }
        drawingTimes.push_back(Seconds(start));
    }
    const double floor = Median(floorTimes), drawing = Median(drawingTimes);
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    if (read(floorPath) != read(drawingPath)) {
        std::fprintf(stderr, "project_dxf: the floor's text is not the drawing's\n");
        return 1;
    }
    std::printf(
        "%zu caps (%.0f MB), median of %d runs each, in turn: floor %.3f s, drawing %.3f s: "
        "%.2f of the floor (target <= 1.3: %s)\n",
        project.caps.size(), std::filesystem::file_size(drawingPath) / 1e6, runs, floor, drawing,
        drawing / floor, drawing <= 1.3 * floor ? "met" : "NOT met");
    std::filesystem::remove(floorPath);
    std::filesystem::remove(drawingPath);
    return 0;
}

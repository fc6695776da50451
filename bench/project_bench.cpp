// A project of 1,000 caps opened, every cap recomputed and its schedule written as CSV: the
// target is well under a second for all three together. And the reader's time against the
// size of what it reads, caps or values of a field it does not know: linear, so that the
// time per item stays flat from 50,000 items to 400,000.
#include "document/cap_schedule.h"
#include "document/project.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int kCaps = 1000;

//! Caps of every form and pile kind, a spread of sizes and forces, some with a chosen depth.
Project ThousandCaps()
{
    Project project;
    for (int i = 0; i < kCaps; ++i) {
        ProjectCap cap;
        cap.name = "CT-" + std::to_string(i + 1);
        cap.count = 1 + i % 4;
        cap.designCase.pileKind = i % 2 ? PileKind::Square : PileKind::Round;
        cap.designCase.capForm = kCapForms[static_cast<std::size_t>(i) % kCapForms.size()];
        cap.designCase.gradeIndex = i % kConcreteGradeCount;
        cap.designCase.d = 0.4 + 0.1 * (i % 5);
        cap.designCase.b = 0.5 + 0.05 * (i % 9);
        cap.designCase.R = 800 + 7.5 * i;
        if (i % 10 == 0)
            cap.h0 = 1.5;
        project.caps.push_back(cap);
    }
    return project;
}

//! A folder of its own for the files, removed afterwards.
class Folder {
public:
    Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelmora-bench-XXXXXX");
        m_path = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~Folder() { std::filesystem::remove_all(m_path); }
    std::string File(const char* name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

void OpenRecomputeAndWriteSchedule(benchmark::State& state)
{
    const Folder folder;
    const std::string path = folder.File("building.kelmora");
    const std::string csv = folder.File("schedule.csv");
    std::string error;
    if (!SaveProject(path, ThousandCaps(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        Project project;
        if (!LoadProject(path, project, error) || !WriteScheduleCsv(csv, project, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(project);
    }
    state.SetItemsProcessed(state.iterations() * kCaps);
}

void ParseOnly(benchmark::State& state)
{
    const std::string text = ProjectText(ThousandCaps());
    for (auto _ : state) {
        Project project;
        std::string error;
        benchmark::DoNotOptimize(ParseProject(text, project, error));
    }
    state.SetItemsProcessed(state.iterations() * kCaps);
}

void RecomputeOnly(benchmark::State& state)
{
    const Project project = ThousandCaps();
    for (auto _ : state) {
        std::vector<ScheduleRow> rows = EvaluateSchedule(project);
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * kCaps);
}

void ScheduleCsvOnly(benchmark::State& state)
{
    const Project project = ThousandCaps();
    for (auto _ : state) {
        std::string csv = ScheduleCsv(project);
        benchmark::DoNotOptimize(csv);
    }
    state.SetItemsProcessed(state.iterations() * kCaps);
}

//! A project of no caps whose unknown field holds count empty objects: the text of a later
//! version, or of a hostile file, which the reader keeps as it is.
std::string EmptyObjects(std::int64_t count)
{
    std::string text = R"({"format": "kelmora-project", "version": 1, "caps": [], "x": [)";
    for (std::int64_t i = 0; i < count; ++i)
        text += i == 0 ? "{}" : ",{}";
    return text + "]}";
}

void ParseEmptyObjects(benchmark::State& state)
{
    const std::string text = EmptyObjects(state.range(0));
    for (auto _ : state) {
        Project project;
        std::string error;
        if (!ParseProject(text, project, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(project);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

//! A project of count caps, its text written and read back.
void ParseCaps(benchmark::State& state)
{
    Project project;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        ProjectCap cap;
        cap.name = "CT-" + std::to_string(i + 1);
        cap.designCase.R = 800 + 0.5 * static_cast<double>(i);
        project.caps.push_back(cap);
    }
    const std::string text = ProjectText(project);
    for (auto _ : state) {
        Project read;
        std::string error;
        if (!ParseProject(text, read, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(read);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

//! The same caps written: the text of every save and autosave.
void WriteCaps(benchmark::State& state)
{
    Project project;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        ProjectCap cap;
        cap.name = "CT-" + std::to_string(i + 1);
        project.caps.push_back(cap);
    }
    for (auto _ : state) {
        std::string text = ProjectText(project);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(ParseEmptyObjects)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Arg(200'000)
    ->Arg(400'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ParseCaps)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteCaps)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenRecomputeAndWriteSchedule)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(RecomputeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(ScheduleCsvOnly)->Unit(benchmark::kMillisecond);

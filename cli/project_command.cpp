#include "cli/project_command.h"

#include "cli/batch_project.h"
#include "cli/file_roles.h"
#include "cli/loads_project.h"
#include "cli/message_text.h"
#include "cli/number_text.h"
#include "cli/program.h"
#include "document/cap_schedule.h"
#include "document/file_io.h"
#include "document/number_entry.h"
#include "engine/jgj94_2008/load_design.h"
#include "plan/project_drawing.h"

#include <fstream>
#include <optional>
#include <unistd.h>

namespace {

void Report(std::ostream& err, std::string_view path, std::string_view reason)
{
    err << kProgramName << ": " << PrintableText(path) << ": " << reason << "\n";
}

//! A project made of a batch's rows, or of the column reactions' rows.
int MakeProjectFromRows(
    const ProjectOptions& options, const ProjectStreams& streams, Wording wording)
{
    const bool loads = !options.fromLoadsPath.empty();
    const std::string& path = loads ? options.fromLoadsPath : options.fromBatchPath;
    const bool fromStandardInput = path == "-";
    std::ifstream file;
    if (!fromStandardInput) {
        file.open(path, std::ios::binary);
        if (!file) {
            Report(streams.err, path, "cannot be read");
            return kExitFailed;
        }
    }
    Project project;
    std::vector<std::string> messages;
    const std::string inputName = fromStandardInput ? "<stdin>" : path;
    std::istream& in = fromStandardInput ? streams.in : file;
    const bool read = loads ? ReadLoadsProject(in, inputName, project, messages)
                            : ReadBatchProject(in, inputName, project, messages);
    if (!read) {
        for (const std::string& message : messages)
            streams.err << kProgramName << ": " << message << "\n";
        streams.err << kProgramName << ": " << PrintableText(options.outputPath)
                    << ": not written, as not every row could be read\n";
        return kExitFailed;
    }
    std::string error;
    ProjectSaveNotes notes;
    if (!SaveProject(options.outputPath, project, error, wording, &notes)) {
        Report(streams.err, options.outputPath, error);
        return kExitFailed;
    }
    if (notes.noBackup)
        Report(streams.err, options.outputPath,
            "written without keeping the previous version: its name with \"~\" would be too "
            "long for the folder");
    // In place, but a power cut may still take it back: the run did not do all it should.
    if (!notes.unconfirmed.empty()) {
        Report(streams.err, options.outputPath,
            "written, but not confirmed on the disk (syncing its folder failed: "
                + notes.unconfirmed + ")");
        return kExitFailed;
    }
    return kExitOk;
}

bool WriteSchedule(
    const ProjectOptions& options, const Project& project, const ProjectStreams& streams)
{
    if (options.schedulePath == "-") {
        streams.out << ScheduleCsv(project);
        return true;
    }
    std::string error;
    if (WriteScheduleCsv(options.schedulePath, project, error))
        return true;
    Report(streams.err, options.schedulePath, error);
    return false;
}

FileRole OutputRole(std::string role, const std::string& path)
{
    return path == "-" ? StreamRole(std::move(role), STDOUT_FILENO, "<stdout>")
                       : PathRole(std::move(role), path);
}

//! The files of the run: a schedule written over its own project file would lose the project.
std::optional<std::string> SharedProjectFile(const ProjectOptions& options)
{
    std::vector<FileRole> roles;
    if (!options.fromBatchPath.empty() || !options.fromLoadsPath.empty()) {
        const bool loads = !options.fromLoadsPath.empty();
        const std::string role = loads ? "the loads" : "the batch";
        const std::string& path = loads ? options.fromLoadsPath : options.fromBatchPath;
        roles.push_back(
            path == "-" ? StreamRole(role, STDIN_FILENO, "<stdin>") : PathRole(role, path));
        roles.push_back(PathRole("the project file", options.outputPath));
        return FindSharedFile(roles);
    }
    roles.push_back(PathRole("the project file", options.projectPath));
    if (!options.schedulePath.empty())
        roles.push_back(OutputRole("the schedule", options.schedulePath));
    if (!options.bookPath.empty())
        roles.push_back(PathRole("the book", options.bookPath));
    if (!options.dxfPath.empty())
        roles.push_back(PathRole("the drawing", options.dxfPath));
    return FindSharedFile(roles);
}

//! The project file's name without its folder and extension: the book's title.
std::string ProjectName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

bool WriteDrawing(const std::string& path, const Project& project, std::ostream& err)
{
    std::string error;
    ReplacingFile file;
    if (file.Open(path, error) && WriteProjectDxf(project, file, error) && file.Commit(error))
        return true;
    Report(err, path, error);
    return false;
}

} // namespace

namespace {

//! The piles of a JGJ 94-2008 cap with the building's loads, after its line: the check that
//! decides (one not made, then one that fails, then the largest utilisation) with its
//! combination, ", piles Nk_max 0.839 (S1), holds"; nothing for a cap without such loads.
std::string PilesText(const ProjectCap& cap)
{
    const DesignCase& c = cap.designCase;
    if (c.edition != CodeEdition::Jgj94_2008 || c.loading == CapLoading {})
        return {};
    const LoadDesign loads = EvaluateLoadDesign(c, c.loading, cap.h0);
    const LoadCheck* worst = nullptr;
    const auto rank = [](const LoadCheck& check) {
        return check.verdict == LoadVerdict::NotChecked ? 2 : check.verdict == LoadVerdict::Fails;
    };
    for (const LoadCheck& check : loads.piles.checks) {
        if (worst == nullptr || rank(check) > rank(*worst)
            || (rank(check) == rank(*worst) && check.utilisation > worst->utilisation))
            worst = &check;
    }
    if (worst == nullptr)
        return {};
    const bool named = worst->combination >= 0
        && static_cast<std::size_t>(worst->combination) < loads.combinations.size();
    std::string text = ", piles " + std::string(LoadCheckKey(worst->kind));
    if (worst->verdict != LoadVerdict::NotChecked)
        text += " " + FormatFixedNumber(worst->utilisation, 3);
    if (named)
        text += " ("
            + PrintableText(loads.combinations[static_cast<std::size_t>(worst->combination)].name)
            + ")";
    return text + ", " + LoadVerdictText(worst->verdict, Wording::English);
}

} // namespace

std::string ProjectSummaryLine(const ProjectCap& cap)
{
    const ScheduleRow row = EvaluateScheduleRow(cap);
    const std::string name = PrintableText(cap.name) + " x" + std::to_string(cap.count) + ": ";
    if (row.refused) {
        const std::optional<InputProblem> problem = FindCapLimitProblem(cap.designCase);
        return name + "not calculated: " + PrintableText(problem ? problem->message : "");
    }
    std::string line = name + "h0 " + ScheduleCell(row, ScheduleColumn::H0Governing) + " m, chosen "
        + ScheduleCell(row, ScheduleColumn::H0Chosen) + " m, Asx "
        + ScheduleCell(row, ScheduleColumn::Asx) + " mm2, Asy "
        + ScheduleCell(row, ScheduleColumn::Asy) + " mm2, largest utilisation "
        + ScheduleCell(row, ScheduleColumn::Utilisation);
    return line + ", " + VerdictText(row.summary.verdict, Wording::English) + PilesText(cap);
}

int RunProjectCommand(const ProjectOptions& options, const ProjectStreams& streams,
    const BookWriter& writeBook, Wording wording)
{
    if (const std::optional<std::string> shared = SharedProjectFile(options)) {
        streams.err << kProgramName << ": " << *shared << "; nothing was done\n";
        return kExitUsage;
    }
    if (!options.fromBatchPath.empty() || !options.fromLoadsPath.empty())
        return MakeProjectFromRows(options, streams, wording);
    Project project;
    std::string error;
    if (!LoadProject(options.projectPath, project, error, wording)) {
        Report(streams.err, options.projectPath, error);
        return kExitFailed;
    }
    const bool anyOutput
        = !options.schedulePath.empty() || !options.bookPath.empty() || !options.dxfPath.empty();
    if (!anyOutput) {
        for (const ProjectCap& cap : project.caps)
            streams.out << ProjectSummaryLine(cap) << "\n";
    }
    bool written = options.schedulePath.empty() || WriteSchedule(options, project, streams);
    if (!options.dxfPath.empty())
        written = WriteDrawing(options.dxfPath, project, streams.err) && written;
    if (!options.bookPath.empty()
        && !writeBook(options.bookPath, project, ProjectName(options.projectPath), error)) {
        streams.err << kProgramName << ": " << error << "\n";
        written = false;
    }
    return written ? kExitOk : kExitFailed;
}

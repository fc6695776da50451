// The project file on disk: read whole, saved atomically with the previous version kept.
#include "document/file_io.h"
#include "document/project.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <sys/stat.h>

bool LoadProject(const std::string& path, Project& project, std::string& error, Wording wording)
{
    std::string text;
    return ReadWholeFile(path, kMaxProjectFileBytes, text, error)
        && ParseProject(text, project, error, wording);
}

std::string ProjectBackupPath(const std::string& path)
{
    return path + "~";
}

namespace {

//! Keeps the file now at path as its backup: its bytes, written atomically, so that a
//! backup is always a whole earlier version. Nothing to keep when there is no file yet.
bool KeepPreviousVersion(const std::string& path, std::string& error)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT || (error = std::strerror(errno), false);
    std::string previous;
    // The previous version may be a file of any size that is not a project at all; it is
    // kept as it is, whatever it holds.
    if (!ReadWholeFile(path, static_cast<std::size_t>(-1), previous, error)
        || !WriteFileReplacing(ProjectBackupPath(path), previous, error)) {
        error = "无法保留上一版本：" + error;
        return false;
    }
    return true;
}

//! Whether text reads back as a project. A project holds whatever the engineer left in a
//! cap, and the reader refuses what the calculation could not design for (a moment the
//! two-pile cap cannot carry, a force that is not positive): a file that holds such a cap
//! would not open again, and every cap in it would be lost with it.
bool ReadsBack(const std::string& text, std::string& error, Wording wording)
{
    Project check;
    std::string problem;
    if (ParseProject(text, check, problem, wording))
        return true;
    // A reason, as the system's are, without a full stop of its own: the message that
    // shows it goes on after it ("…：%2。工程未保存。").
    for (const std::string_view stop : { std::string_view("。"), std::string_view(".") }) {
        if (problem.size() >= stop.size()
            && std::string_view(problem).substr(problem.size() - stop.size()) == stop) {
            problem.resize(problem.size() - stop.size());
            break;
        }
    }
    error = (wording == Wording::English ? "saved as it is, the file would not open again: "
                                         : "照此保存的文件将不能再打开：")
        + problem;
    return false;
}

} // namespace

bool SaveProject(
    const std::string& path, const Project& project, std::string& error, Wording wording)
{
    const std::string text = ProjectText(project);
    return ReadsBack(text, error, wording) && KeepPreviousVersion(path, error)
        && WriteFileReplacing(path, text, error);
}

bool WriteProjectFile(
    const std::string& path, const Project& project, std::string& error, Wording wording)
{
    const std::string text = ProjectText(project);
    return ReadsBack(text, error, wording) && WriteFileReplacing(path, text, error);
}

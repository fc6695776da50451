// The project file on disk: read whole, saved atomically with the previous version kept.
#include "document/file_io.h"
#include "document/project.h"

#include <cerrno>
#include <cstring>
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

} // namespace

bool SaveProject(const std::string& path, const Project& project, std::string& error)
{
    const std::string text = ProjectText(project);
    return KeepPreviousVersion(path, error) && WriteFileReplacing(path, text, error);
}

bool WriteProjectFile(const std::string& path, const Project& project, std::string& error)
{
    return WriteFileReplacing(path, ProjectText(project), error);
}

// The project file on disk: read whole, saved atomically with the previous version kept.
#include "document/file_io.h"
#include "document/project.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <sys/stat.h>

bool LoadProject(const std::string& path, Project& project, std::string& error, Wording wording,
    FileStamp* stamp)
{
    std::string text;
    FileStamp read;
    if (!ReadWholeFile(path, kMaxProjectFileBytes, text, error, &read)
        || !ParseProject(text, project, error, wording))
        return false;
    if (stamp != nullptr)
        *stamp = read;
    return true;
}

std::string ProjectBackupPath(const std::string& path)
{
    return path + "~";
}

namespace {

std::string Say(Wording wording, const char* chinese, const char* english)
{
    return wording == Wording::English ? english : chinese;
}

//! Keeps the file now at path as its backup: its bytes, written atomically, so that a
//! backup is always a whole earlier version, with the file's own permissions, so that a
//! private project does not leave a readable copy. Nothing to keep when there is no file
//! yet; nothing kept, and noBackup set, when the backup's name would not fit the folder (a
//! name of 255 bytes).
bool KeepPreviousVersion(
    const std::string& path, Wording wording, bool& noBackup, std::string& error)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT || (error = std::strerror(errno), false);
    const std::string backup = ProjectBackupPath(path);
    if (!NameFitsFolder(backup)) {
        noBackup = true;
        return true;
    }
    std::string previous;
    // The previous version may be a file of any size that is not a project at all; it is
    // kept as it is, whatever it holds. The backup's name is the program's own choice: a
    // link found there is replaced, not followed to a file the engineer never named.
    ReplaceOptions options;
    options.followLinks = false;
    options.mode = status.st_mode & 07777;
    if (!ReadWholeFile(path, static_cast<std::size_t>(-1), previous, error)
        || ReplaceFileContent(backup, previous, options, error) == ReplaceResult::NotWritten) {
        error = Say(wording, "无法保留上一版本：", "cannot keep the previous version: ") + error;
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
    const std::string prefix = Say(
        wording, "照此保存的文件将不能再打开：", "saved as it is, the file would not open again: ");
    if (text.size() > kMaxProjectFileBytes) {
        error = prefix + Say(wording, "它将有 ", "it would take ") + std::to_string(text.size())
            + Say(wording, " 字节，超过工程文件的上限 ", " bytes, more than the ")
            + std::to_string(kMaxProjectFileBytes)
            + Say(wording, " 字节；请把承台分成几个工程",
                " a project file may hold; split the caps "
                "over several projects");
        return false;
    }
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
    error = prefix + problem;
    return false;
}

//! The file's new text in place, with the notes on what was not confirmed.
bool Replace(
    const std::string& path, const std::string& text, std::string& error, ProjectSaveNotes* notes)
{
    const ReplaceResult result = ReplaceFileContent(path, text, {}, error);
    if (result == ReplaceResult::NotWritten || (result == ReplaceResult::Unconfirmed && !notes))
        return false;
    if (notes != nullptr) {
        notes->unconfirmed = result == ReplaceResult::Unconfirmed ? error : std::string();
        notes->stamp = StampOf(path);
    }
    return true;
}

} // namespace

bool SaveProject(const std::string& path, const Project& project, std::string& error,
    Wording wording, ProjectSaveNotes* notes)
{
    const std::string text = ProjectText(project);
    if (!ReadsBack(text, error, wording))
        return false;
    RemoveStaleTemporariesBeside(path);
    RemoveStaleTemporariesBeside(FollowLinks(path));
    bool noBackup = false;
    if (!KeepPreviousVersion(path, wording, noBackup, error) || !Replace(path, text, error, notes))
        return false;
    if (notes != nullptr)
        notes->noBackup = noBackup;
    return true;
}

bool WriteProjectFile(
    const std::string& path, const Project& project, std::string& error, Wording wording)
{
    const std::string text = ProjectText(project);
    if (!ReadsBack(text, error, wording))
        return false;
    RemoveStaleTemporariesBeside(path);
    ReplaceOptions options;
    options.followLinks = false;
    return ReplaceFileContent(path, text, options, error) == ReplaceResult::Done;
}

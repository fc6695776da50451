#include "cli/file_roles.h"

#include "cli/message_text.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

std::optional<FileIdentity> RegularFile(const struct stat& status)
{
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    return FileIdentity { status.st_dev, status.st_ino, {} };
}

//! The folder of path and the name in it ("a/b.csv": "a", "b.csv"; "b.csv": ".").
std::pair<std::string, std::string> SplitPath(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return { ".", path };
    return { slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1) };
}

} // namespace

FileRole PathRole(std::string role, const std::string& path)
{
    FileRole fileRole { std::move(role), path, false, std::nullopt };
    struct stat status { };
    if (::stat(path.c_str(), &status) == 0) {
        fileRole.identity = RegularFile(status);
    } else if (errno == ENOENT) {
        // Not there yet: two names of one new file share the folder and the name.
        const auto [folder, name] = SplitPath(path);
        struct stat folderStatus { };
        if (::stat(folder.c_str(), &folderStatus) == 0)
            fileRole.identity = FileIdentity { folderStatus.st_dev, folderStatus.st_ino, name };
    }
    return fileRole;
}

FileRole StreamRole(std::string role, int fd, std::string name)
{
    FileRole fileRole { std::move(role), std::move(name), true, std::nullopt };
    struct stat status { };
    if (::fstat(fd, &status) == 0)
        fileRole.identity = RegularFile(status);
    return fileRole;
}

std::optional<std::string> FindSharedFile(const std::vector<FileRole>& roles)
{
    for (std::size_t first = 0; first < roles.size(); ++first) {
        for (std::size_t second = first + 1; second < roles.size(); ++second) {
            const FileRole& a = roles[first];
            const FileRole& b = roles[second];
            if (!a.identity || !b.identity || *a.identity != *b.identity)
                continue;
            // The path the user typed tells most.
            const std::string& name = b.stream ? a.name : b.name;
            return PrintableText(name) + ": is both " + a.role + " and " + b.role;
        }
    }
    return std::nullopt;
}

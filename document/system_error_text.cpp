#include "document/system_error_text.h"

#include "document/catalogue.h"
#include "document/ui_text.h"

#include <array>
#include <cerrno>
#include <cstring>

namespace {

struct ErrorText {
    int error;
    const char* text;
};

// What opening, writing, synchronising and closing a results file, a plan or a sheet can
// meet on a desktop: missing folders, permissions, full or read-only disks, names that are
// folders or too long, pipes and devices, and network file systems going away.
constexpr std::array<ErrorText, 22> kErrorTexts = { {
    { ENOENT, UI_TEXT_NOOP("SystemError", "文件或文件夹不存在") },
    { EACCES, UI_TEXT_NOOP("SystemError", "没有访问权限") },
    { EPERM, UI_TEXT_NOOP("SystemError", "不允许的操作") },
    { EROFS, UI_TEXT_NOOP("SystemError", "文件系统为只读") },
    { ENOSPC, UI_TEXT_NOOP("SystemError", "磁盘空间不足") },
    { EDQUOT, UI_TEXT_NOOP("SystemError", "超出磁盘配额") },
    { EISDIR, UI_TEXT_NOOP("SystemError", "这是一个文件夹") },
    { ENOTDIR, UI_TEXT_NOOP("SystemError", "路径中有一项不是文件夹") },
    { ENAMETOOLONG, UI_TEXT_NOOP("SystemError", "文件名太长") },
    { ELOOP, UI_TEXT_NOOP("SystemError", "符号链接层数太多") },
    { EEXIST, UI_TEXT_NOOP("SystemError", "文件已存在") },
    { EBUSY, UI_TEXT_NOOP("SystemError", "设备或资源忙") },
    { ETXTBSY, UI_TEXT_NOOP("SystemError", "文件正被执行，无法写入") },
    { EIO, UI_TEXT_NOOP("SystemError", "输入/输出错误") },
    { EBADF, UI_TEXT_NOOP("SystemError", "文件未打开") },
    { ENXIO, UI_TEXT_NOOP("SystemError", "设备不可用，或命名管道没有读取方") },
    { ENODEV, UI_TEXT_NOOP("SystemError", "没有这个设备") },
    { EFBIG, UI_TEXT_NOOP("SystemError", "文件太大") },
    { EMFILE, UI_TEXT_NOOP("SystemError", "本程序打开的文件太多") },
    { ENFILE, UI_TEXT_NOOP("SystemError", "系统打开的文件太多") },
    { EILSEQ, UI_TEXT_NOOP("SystemError", "含有无效或不完整的字符") },
    { ESTALE, UI_TEXT_NOOP("SystemError", "网络文件已失效") },
} };

} // namespace

std::string SystemErrorText(int error)
{
    if (!HasInterfaceCatalogue())
        return std::strerror(error);
    for (const ErrorText& entry : kErrorTexts) {
        if (entry.error == error)
            return UiText("SystemError", entry.text);
    }
    return std::strerror(error);
}

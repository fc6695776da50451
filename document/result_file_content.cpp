#include "document/result_file_content.h"

#include "document/result_row.h"

#include <fstream>
#include <iconv.h>
#include <sys/stat.h>

namespace {

// The pile-kind words that begin every row, "圆桩 " and "方桩 ", in the file's GBK bytes.
constexpr const char kRoundRowStart[] = "\xd4\xb2\xd7\xae ";
constexpr const char kSquareRowStart[] = "\xb7\xbd\xd7\xae ";

bool StartsWith(std::string_view line, const char* prefix)
{
    return line.starts_with(prefix);
}

//! The header as the file holds it: GBK, CR LF.
std::string HeaderBytes()
{
    std::string utf8 = ResultFileHeader();
    std::string gbk(utf8.size() * 2, '\0');
    iconv_t converter = iconv_open("GBK", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return {};
    char* in = utf8.data();
    std::size_t inLeft = utf8.size();
    char* out = gbk.data();
    std::size_t outLeft = gbk.size();
    const bool converted = iconv(converter, &in, &inLeft, &out, &outLeft) != std::size_t(-1);
    iconv_close(converter);
    if (!converted)
        return {};
    gbk.resize(gbk.size() - outLeft);
    std::string crlf;
    for (const char ch : gbk) {
        if (ch == '\n')
            crlf += '\r';
        crlf += ch;
    }
    return crlf;
}

} // namespace

ResultFileContent ReadResultFileContent(const std::string& path)
{
    ResultFileContent content;
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0)
        return content;
    content.exists = true;
    // Opening a pipe to read would wait for a writer; devices hold no rows.
    if (!S_ISREG(status.st_mode) || status.st_size == 0)
        return content;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        content.nothingToLose = false;
        return content;
    }
    const std::string header = HeaderBytes();
    std::string start(header.size() + 1, '\0');
    file.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(file.gcount()));
    content.nothingToLose = !header.empty() && start == header;
    file.clear();
    file.seekg(0);
    for (std::string line; std::getline(file, line);) {
        if (IsResultRowLine(line))
            ++content.rows;
    }
    return content;
}

bool NeedsHeaderBeforeRows(std::uintmax_t size)
{
    return size == 0;
}

bool IsResultRowLine(std::string_view gbkLine)
{
    return StartsWith(gbkLine, kRoundRowStart) || StartsWith(gbkLine, kSquareRowStart);
}

int CountResultRows(std::string_view fileBytes)
{
    int rows = 0;
    while (!fileBytes.empty()) {
        const std::size_t end = fileBytes.find('\n');
        if (IsResultRowLine(fileBytes.substr(0, end)))
            ++rows;
        fileBytes.remove_prefix(end == std::string_view::npos ? fileBytes.size() : end + 1);
    }
    return rows;
}

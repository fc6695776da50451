#include "document/text_encoding.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

bool Utf8ToGbk(std::string_view utf8, std::string& gbk, std::string& error)
{
    iconv_t converter = iconv_open("GBK", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        error = std::string("无法转换为GBK编码：") + std::strerror(errno);
        return false;
    }
    std::string input(utf8);
    gbk.assign(input.size() * 2 + 16, '\0'); // GBK never needs more bytes than UTF-8
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = gbk.data();
    std::size_t outLeft = gbk.size();
    // An incomplete sequence at the end fails too (EINVAL), so nothing is left unread.
    const std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
    const int conversionError = errno;
    iconv_close(converter);
    if (converted == static_cast<std::size_t>(-1)) {
        error = std::string("文本无法转换为GBK编码：") + std::strerror(conversionError);
        return false;
    }
    gbk.resize(gbk.size() - outLeft);
    return true;
}

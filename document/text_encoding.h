// UTF-8 text as GBK (code page 936), the encoding of the results file and of the texts of a
// DXF drawing, which the printers, editors and CAD programs the program serves read.
#pragma once

#include <string>
#include <string_view>

//! The GBK bytes of UTF-8 text, through the C library's iconv. False, with the reason for
//! the engineer in error, for text that is not valid UTF-8 or holds a character GBK lacks.
bool Utf8ToGbk(std::string_view utf8, std::string& gbk, std::string& error);

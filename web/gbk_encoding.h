// Text in GBK, the encoding of the results file, from a table of the desktop's converter:
// the browser's C library has no GBK.
#pragma once

#include <string>
#include <string_view>

//! The GBK bytes of the code point: one for ASCII and the euro sign, two for the others
//! GBK has; empty for a code point GBK lacks.
std::string GbkBytes(char32_t codePoint);

//! UTF-8 text as GBK, each "\n" as CR LF, as the desktop writes the results file. False, with
//! gbk untouched, for text that is not well-formed UTF-8 or has a character GBK lacks.
bool EncodeGbkText(std::string_view utf8, std::string& gbk);

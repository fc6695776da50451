// Whether bytes are UTF-8 text, for files that must be (projects are JSON in UTF-8).
#pragma once

#include <cstddef>
#include <string_view>

//! The length of the well-formed UTF-8 character at the start of text [bytes], or 0 when
//! there is none there (RFC 3629: no overlong forms, no surrogates, nothing beyond U+10FFFF).
std::size_t Utf8CharacterLength(std::string_view text);

//! The offset of the first byte of text that is not part of a well-formed UTF-8 sequence, or
//! std::string_view::npos when all of it is UTF-8. Overlong forms, the surrogates U+D800 to
//! U+DFFF and anything beyond U+10FFFF are not well formed (RFC 3629).
std::size_t FindInvalidUtf8(std::string_view text);

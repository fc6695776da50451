// UTF-8 text read one character at a time, and whether bytes are UTF-8 at all: the one
// decoder of the program (projects must be UTF-8; the drawings' texts, the results file's
// and the calculator's messages are taken apart character by character).
#pragma once

#include <cstddef>
#include <string_view>

//! The length (1 … 4) of the well-formed UTF-8 sequence that starts text, with its character
//! in codePoint; 0, codePoint untouched, when text is empty or does not start with one: a
//! stray continuation byte, a sequence cut short or broken, an overlong form, a surrogate
//! U+D800 … U+DFFF or a value beyond U+10FFFF (RFC 3629).
std::size_t DecodeUtf8(std::string_view text, char32_t& codePoint);

//! The length of the well-formed UTF-8 character at the start of text [bytes], or 0 when
//! there is none there (DecodeUtf8's length).
std::size_t Utf8CharacterLength(std::string_view text);

//! The offset of the first byte of text that is not part of a well-formed UTF-8 sequence, or
//! std::string_view::npos when all of it is UTF-8.
std::size_t FindInvalidUtf8(std::string_view text);

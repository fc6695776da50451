// Reading UTF-8 text one character at a time, for the drawings' texts.
#pragma once

#include <cstddef>
#include <string_view>

//! The length of the UTF-8 sequence that starts text, with its character in codePoint; 0 when
//! the sequence is not well formed (overlong, a surrogate, beyond U+10FFFF, cut short).
std::size_t Utf8SequenceLength(std::string_view text, char32_t& codePoint);

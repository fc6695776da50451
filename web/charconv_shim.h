// The floating-point std::to_chars and std::from_chars that the WebAssembly toolchain's C++
// library (libc++ 13) lacks, so that the engine, the results rows and the plan compile for the
// browser from the very sources the desktop builds. Force-included into every WebAssembly
// compile; with a library that has them it declares nothing.
#pragma once

#include <charconv>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define KELMORA_SHIM_TO_CHARS 1
#endif
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 17000
#define KELMORA_SHIM_FROM_CHARS 1
#endif

// Declared in std so that the callers' std::to_chars and std::from_chars find them; each
// behaves as the standard specifies, as libstdc++ implements it on the desktop.
namespace std {
#ifdef KELMORA_SHIM_TO_CHARS
//! The shortest text that reads back as value, in fixed or scientific notation, whichever is
//! shorter (fixed on a tie); fixed integers are written exactly.
to_chars_result to_chars(char* first, char* last, double value);
//! printf's "%.<precision>f" (fixed), "%.<precision>e" (scientific) or "%.<precision>g"
//! (general) in the "C" locale.
to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision);
#endif
#ifdef KELMORA_SHIM_FROM_CHARS
//! Reads the longest prefix of [first, last) that is a number in the "C" locale's format
//! (no leading space, no '+', no hexadecimal), as correctly rounded as strtod. A value beyond
//! the double range, or a non-zero value that rounds to zero, is result_out_of_range and
//! leaves value untouched.
from_chars_result from_chars(const char* first, const char* last, double& value,
    chars_format format = chars_format::general);
#endif
} // namespace std

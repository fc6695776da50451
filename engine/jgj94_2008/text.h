// Numbers in the texts of the current-code results: the same digits in every locale.
#pragma once

#include <charconv>
#include <string>

//! value with the given number of decimals ("1.200"); "nan" or "inf" as to_chars writes them.
inline std::string Fixed(double value, int decimals)
{
    char text[64];
    const auto end
        = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return end.ec == std::errc() ? std::string(text, end.ptr) : std::string("?");
}

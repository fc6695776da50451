// Prints what the C++ library's number conversions, the dialogs' number entry and the GBK
// encoding give, one line per input. The same file is built for the desktop (libstdc++,
// glibc's iconv) and for the browser (WebAssembly with its own library, the shims and the
// GBK table), and the two outputs must be the same bytes.
//
//   toolchain_probe doubles IN OUT    IN: lines of 16 hex digits, the bits of a double
//   toolchain_probe texts IN OUT      IN: lines of text to be read as numbers
//   toolchain_probe gbk OUT           every code point with its GBK bytes
//   toolchain_probe gbk-pairs OUT     desktop only: every two-byte GBK code iconv decodes
#include "document/number_entry.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include "web/gbk_encoding.h"
#else
#include <iconv.h>
#endif

namespace {

std::string Hex(std::uint64_t value, int digits)
{
    char text[24];
    std::snprintf(text, sizeof text, "%0*llx", digits, static_cast<unsigned long long>(value));
    return text;
}

// memcpy rather than std::bit_cast, which the browser's C++ library (libc++ 13) lacks.
std::uint64_t Bits(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double FromBits(std::uint64_t bits)
{
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string BitsOf(double value)
{
    return Hex(Bits(value), 16);
}

std::string ToChars(double value)
{
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : "error";
}

std::string ToChars(double value, std::chars_format format, int precision)
{
    char text[400];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, format, precision);
    return error == std::errc() ? std::string(text, end) : "error";
}

//! from_chars of text: how much it took, the error code and the value's bits.
std::string FromChars(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // By name: the two C libraries number their errors differently.
    const char* code = error == std::errc()       ? "ok"
        : error == std::errc::invalid_argument    ? "invalid"
        : error == std::errc::result_out_of_range ? "range"
                                                  : "other";
    return std::to_string(end - text.data()) + " " + code + " " + BitsOf(value);
}

void Doubles(std::istream& in, std::ostream& out)
{
    using std::chars_format;
    for (std::string line; std::getline(in, line);) {
        const double value = FromBits(std::stoull(line, nullptr, 16));
        const std::string shortest = ToChars(value);
        out << line << ' ' << shortest << ' ' << ToChars(value, chars_format::fixed, 0) << ' '
            << ToChars(value, chars_format::fixed, 3) << ' '
            << ToChars(value, chars_format::general, 6) << ' '
            << ToChars(value, chars_format::general, 15) << ' ' << FormatEntryNumber(value) << " | "
            << FromChars(shortest) << '\n';
    }
}

void Texts(std::istream& in, std::ostream& out)
{
    for (std::string line; std::getline(in, line);) {
        const std::optional<double> entry = ParseEntryNumber(line);
        out << FromChars(line) << " | " << (entry ? BitsOf(*entry) : "-") << '\n';
    }
}

[[maybe_unused]] std::string Utf8(char32_t c)
{
    std::string text;
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xc0 | c >> 6);
        text += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xe0 | c >> 12);
        text += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        text += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        text += static_cast<char>(0xf0 | c >> 18);
        text += static_cast<char>(0x80 | (c >> 12 & 0x3f));
        text += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        text += static_cast<char>(0x80 | (c & 0x3f));
    }
    return text;
}

#ifdef __EMSCRIPTEN__
std::string Gbk(char32_t c)
{
    return GbkBytes(c);
}
#else
//! What the desktop's results file writes for the character: iconv from UTF-8 to GBK.
std::string Convert(const char* to, const char* from, const std::string& input)
{
    static iconv_t converter = reinterpret_cast<iconv_t>(-1);
    static std::string pair;
    if (pair != std::string(to) + from) {
        if (converter != reinterpret_cast<iconv_t>(-1))
            iconv_close(converter);
        converter = iconv_open(to, from);
        pair = std::string(to) + from;
    }
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::string in = input;
    char output[16];
    char* inPointer = in.data();
    std::size_t inLeft = in.size();
    char* outPointer = output;
    std::size_t outLeft = sizeof output;
    if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1)
        || inLeft != 0)
        return {};
    return std::string(output, outPointer);
}

std::string Gbk(char32_t c)
{
    return Convert("GBK", "UTF-8", Utf8(c));
}

void GbkPairs(std::ostream& out)
{
    for (int lead = 0x81; lead <= 0xfe; ++lead) {
        for (int trail = 0x40; trail <= 0xfe; ++trail) {
            const std::string code { static_cast<char>(lead), static_cast<char>(trail) };
            const std::string utf32 = Convert("UTF-32BE", "GBK", code);
            if (utf32.size() != 4)
                continue;
            std::uint32_t c = 0;
            for (unsigned char byte : utf32)
                c = c << 8 | byte;
            out << Hex(static_cast<unsigned>(lead << 8 | trail), 4) << ' ' << Hex(c, 6) << '\n';
        }
    }
}
#endif

void GbkMap(std::ostream& out)
{
    for (char32_t c = 0; c <= 0x10ffff; ++c) {
        if (c >= 0xd800 && c <= 0xdfff)
            continue;
        const std::string bytes = Gbk(c);
        std::string hex;
        for (unsigned char byte : bytes)
            hex += Hex(byte, 2);
        out << Hex(c, 6) << ' ' << (bytes.empty() ? "-" : hex) << '\n';
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool withInput = mode == "doubles" || mode == "texts";
    if (argc != (withInput ? 4 : 3)) {
        std::cerr << "usage: toolchain_probe doubles|texts IN OUT, or gbk|gbk-pairs OUT\n";
        return 2;
    }
    std::ofstream out(argv[withInput ? 3 : 2], std::ios::binary);
    std::ifstream in;
    if (withInput)
        in.open(argv[2], std::ios::binary);
    if (mode == "doubles")
        Doubles(in, out);
    else if (mode == "texts")
        Texts(in, out);
    else if (mode == "gbk")
        GbkMap(out);
#ifndef __EMSCRIPTEN__
    else if (mode == "gbk-pairs")
        GbkPairs(out);
#endif
    else
        return 2;
    return out.good() && (!withInput || !in.bad()) ? 0 : 1;
}

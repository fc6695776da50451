#include "ui/framework/dialog_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <system_error>

namespace {

//! The C locale, for the one conversion that from_chars cannot do: a value that underflows.
locale_t CLocale()
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t {});
    return cLocale;
}

//! from_chars reports underflow and overflow alike; strtod tells them apart and gives the
//! nearest value (zero or a subnormal) for an underflow, infinity for an overflow.
std::optional<double> ReadOutOfRange(const std::string& number)
{
    const double value = strtod_l(number.c_str(), nullptr, CLocale());
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

QString FormatDialogNumber(double value)
{
    std::array<char, 64> buffer {};
    const auto result = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

std::optional<double> ParseDialogNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    std::string number = trimmed.toUtf8().toStdString();
    // from_chars takes no '+' sign, which the platform's reader accepts.
    if (number.size() > 1 && number[0] == '+' && number[1] != '-' && number[1] != '+')
        number.erase(0, 1);
    if (number.empty())
        return std::nullopt;

    double value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (stop != end)
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return ReadOutOfRange(number);
    if (error != std::errc {} || !std::isfinite(value))
        return std::nullopt;
    return value;
}

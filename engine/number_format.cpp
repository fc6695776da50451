#include "engine/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

std::optional<double> ConvertQuantity(Quantity quantity, Unit to)
{
    const Unit from = quantity.unit;
    if (from == to)
        return quantity.value;
    if ((from == Unit::Metre && to == Unit::Millimetre)
        || (from == Unit::NewtonPerSquareMillimetre && to == Unit::KilonewtonPerSquareMetre))
        return quantity.value * 1000;
    if ((from == Unit::Millimetre && to == Unit::Metre)
        || (from == Unit::KilonewtonPerSquareMetre && to == Unit::NewtonPerSquareMillimetre))
        return quantity.value / 1000;
    return std::nullopt;
}

namespace {

//! The text a style writes in place of the value, or null when it writes the value.
const char* TextInPlace(double value, const NumberStyle& style)
{
    if (std::isnan(value))
        return style.notANumber;
    if (std::isinf(value))
        return style.infinite;
    return nullptr;
}

} // namespace

std::string FormatNumber(double value, const NumberStyle& style)
{
    if (const char* text = TextInPlace(value, style))
        return text;
    // Room for any double in fixed notation: 309 integer digits, a sign, a point and up to
    // 60 decimals. to_chars is the C locale's printf whatever the process locale.
    std::array<char, 400> buffer {};
    const bool fixed = style.digits == NumberDigits::Fixed;
    const int count = std::clamp(style.count, fixed ? 0 : 1, 60);
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
        fixed ? std::chars_format::fixed : std::chars_format::general, count);
    std::string text(buffer.data(), result.ptr);
    if (style.dropNegativeZero && text.starts_with('-')
        && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string FormatWithUnit(double value, const NumberStyle& style, std::string_view unit)
{
    std::string text = FormatNumber(value, style);
    if (!unit.empty() && TextInPlace(value, style) == nullptr)
        text.append(" ").append(unit);
    return text;
}

std::string FormatQuantity(Quantity quantity, const NumberStyle& style, UnitSpelling spelling)
{
    return FormatWithUnit(quantity.value, style, UnitText(quantity.unit, spelling));
}

std::string FormatQuantity(
    Quantity quantity, const NumberStyle& style, Unit display, UnitSpelling spelling)
{
    if (const std::optional<double> value = ConvertQuantity(quantity, display))
        return FormatQuantity({ *value, display }, style, spelling);
    return FormatQuantity(quantity, style, spelling);
}

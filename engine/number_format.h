// Numbers and quantities as people read them on the screen, the sheet and the command line,
// the same in every locale (the decimal point is always '.'). Each place that shows numbers
// names its rule as a style. Files that are read back (the batch's CSV, JSON, projects, SVG,
// DXF) keep their own writers with the shortest digits that read back exactly.
#pragma once

#include "engine/quantity.h"

#include <string>
#include <string_view>

enum class NumberDigits {
    Significant, //!< printf's %.<count>g: no trailing zeros, an exponent for large and small
    Fixed, //!< printf's %.<count>f: the exact binary value rounded at that decimal
};

struct NumberStyle {
    NumberDigits digits = NumberDigits::Significant;
    int count = 15; //!< significant digits (1 to 17) or decimals (0 to 60)
    //! What a NaN reads as; null: as printf writes it ("nan", or "-nan" with its sign bit).
    const char* notANumber = nullptr;
    //! What an infinity reads as; null: as printf writes it ("inf", "-inf").
    const char* infinite = nullptr;
    //! No "-0.000" for a negative value that rounds to zero: "0.000".
    bool dropNegativeZero = false;
};

//! What the dialogs' edits show and the command line's summary reads: up to 15 significant
//! digits (3139.2 rather than 3139.2000000000003, 1e+20), "nan" for any NaN.
inline constexpr NumberStyle kEntryNumber { NumberDigits::Significant, 15, "nan" };
//! Six significant digits, as the plan's legend and the check table's terms write them.
inline constexpr NumberStyle kSixDigits { NumberDigits::Significant, 6 };

//! printf's %.<decimals>f: the results row, the sheet's and the drawings' figures.
constexpr NumberStyle FixedStyle(int decimals)
{
    return { NumberDigits::Fixed, decimals };
}

//! Fixed decimals, "—" for a value that is not finite: the sheet's figures.
constexpr NumberStyle FixedOrDash(int decimals)
{
    return { NumberDigits::Fixed, decimals, "—", "—" };
}

//! The schedule's figures: fixed decimals, "—" when not finite, and no "-0.000".
constexpr NumberStyle ScheduleFixed(int decimals)
{
    return { NumberDigits::Fixed, decimals, "—", "—", true };
}

//! The command line summary's fixed figures: "none" when not finite.
constexpr NumberStyle FixedOrNone(int decimals)
{
    return { NumberDigits::Fixed, decimals, "none", "none" };
}

//! The command line summary's inputs and legacy results: as typed (kEntryNumber), "none"
//! for a NaN (no depth found), an infinity as printf writes it.
inline constexpr NumberStyle kEntryOrNone { NumberDigits::Significant, 15, "none" };

//! The value in the style.
std::string FormatNumber(double value, const NumberStyle& style);

//! The value in the style followed by a space and the unit as the caller spells it ("1.047 m",
//! "kN·m" of a check's term); a value the style writes as a text of its own ("—", "none") has
//! no unit after it, nor has an empty unit.
std::string FormatWithUnit(double value, const NumberStyle& style, std::string_view unit);

//! The quantity in the style with its unit as FormatWithUnit writes it ("7494.2 mm²").
std::string FormatQuantity(
    Quantity quantity, const NumberStyle& style, UnitSpelling spelling = UnitSpelling::Typeset);

//! The quantity in the display unit (see ConvertQuantity), with that unit: the bars' strength
//! of 360000 kN/m² as "360 N/mm²". A display unit that measures something else is a
//! programming error: the quantity is then written in its own unit.
std::string FormatQuantity(Quantity quantity, const NumberStyle& style, Unit display,
    UnitSpelling spelling = UnitSpelling::Typeset);

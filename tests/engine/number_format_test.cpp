#include "engine/number_format.h"

#include <array>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

//! The values every style is tried on: both zeros, a value that rounds up at three decimals
//! because its double lies above 0.0005, one that rounds to a negative zero, a tie that
//! rounds to even (1.0625), one past six significant digits, the exponent forms, both NaNs
//! and infinities, a double below its decimal (0.15) and a sum's last-bit error.
constexpr std::array kCorpus = { 0.0, -0.0, 0.0005, -0.0004, 1.0625, 2000.125, 1e20, 1e-5, kNaN,
    -kNaN, kInf, -kInf, 0.15, 3139.2000000000003 };
using Texts = std::array<const char*, kCorpus.size()>;

struct StyleCase {
    const char* reproduces; //!< the routines whose texts the style reproduces
    NumberStyle style;
    Texts expected;
};

// The expected texts are what each place wrote with its own routine before it used the
// style; the schedule's and the sheet's dashes and the command line's "none" included.
const StyleCase kStyleCases[] = {
    { "FormatEntryNumber, result_notes Metres, the sheets' G: %.15g, nan unsigned", kEntryNumber,
        { "0", "-0", "0.0005", "-0.0004", "1.0625", "2000.125", "1e+20", "1e-05", "nan", "nan",
            "inf", "-inf", "0.15", "3139.2" } },
    { "FormatFixedNumber(3), check_table and cap_result_2008_dlg Fixed: %.3f", FixedStyle(3),
        { "0.000", "-0.000", "0.001", "-0.000", "1.062", "2000.125", "100000000000000000000.000",
            "0.000", "nan", "-nan", "inf", "-inf", "0.150", "3139.200" } },
    { "bar_table Area, FormatFixedNumber(1): %.1f", FixedStyle(1),
        { "0.0", "-0.0", "0.0", "-0.0", "1.1", "2000.1", "100000000000000000000.0", "0.0", "nan",
            "-nan", "inf", "-inf", "0.1", "3139.2" } },
    { "draw_cap_plan FormatG (legend, check_table TermLines): %.6g", kSixDigits,
        { "0", "-0", "0.0005", "-0.0004", "1.0625", "2000.12", "1e+20", "1e-05", "nan", "-nan",
            "inf", "-inf", "0.15", "3139.2" } },
    { "cap_schedule Fixed and Depth: %.3f, dash, no -0", ScheduleFixed(3),
        { "0.000", "0.000", "0.001", "0.000", "1.062", "2000.125", "100000000000000000000.000",
            "0.000", "—", "—", "—", "—", "0.150", "3139.200" } },
    { "sheet_content and sheet_current_code Fixed, sheet_bars Area: %.1f, dash", FixedOrDash(1),
        { "0.0", "-0.0", "0.0", "-0.0", "1.1", "2000.1", "100000000000000000000.0", "0.0", "—", "—",
            "—", "—", "0.1", "3139.2" } },
    { "report_text WithUnit: %.15g, none for NaN only", kEntryOrNone,
        { "0", "-0", "0.0005", "-0.0004", "1.0625", "2000.125", "1e+20", "1e-05", "none", "none",
            "inf", "-inf", "0.15", "3139.2" } },
    { "report_text FixedWithUnit, current_code_report TermValue: %.3f, none", FixedOrNone(3),
        { "0.000", "-0.000", "0.001", "-0.000", "1.062", "2000.125", "100000000000000000000.000",
            "0.000", "none", "none", "none", "none", "0.150", "3139.200" } },
};

TEST(NumberFormat, EachStyleWritesWhatItsRoutinesWrote)
{
    for (const StyleCase& c : kStyleCases)
        for (std::size_t i = 0; i < kCorpus.size(); ++i)
            EXPECT_EQ(FormatNumber(kCorpus[i], c.style), c.expected[i])
                << c.reproduces << ", value " << i << " (" << kCorpus[i] << ")";
}

// The styles are printf's in the C locale whatever the process locale is: a program that
// called setlocale (Qt does) must not write 1,062.
TEST(NumberFormat, IsTheSameUnderACommaDecimalLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    const std::string fixed = FormatNumber(1.0625, FixedStyle(3));
    const std::string entry = FormatNumber(2000.125, kEntryNumber);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(fixed, "1.062");
    EXPECT_EQ(entry, "2000.125");
}

// Every double has room: the largest one in fixed notation with the most decimals a style
// may ask for, and the smallest subnormal to seventeen digits.
TEST(NumberFormat, WritesTheExtremesWhole)
{
    const double largest = std::numeric_limits<double>::max();
    const std::string text = FormatNumber(-largest, FixedStyle(60));
    EXPECT_EQ(text.size(), 1 + 309 + 1 + 60u) << text;
    EXPECT_TRUE(text.starts_with("-17976931348623157")) << text;
    EXPECT_EQ(
        FormatNumber(std::numeric_limits<double>::denorm_min(), { NumberDigits::Significant, 17 }),
        "4.9406564584124654e-324");
}

struct QuantityCase {
    Quantity quantity;
    NumberStyle style;
    UnitSpelling spelling;
    const char* expected;
};

// A unit follows every number written, and no text that stands in for one: the sheet's
// depth "1.047 m" but "—", the summary's "inf kN/m2" but "none".
TEST(NumberFormat, QuantitiesCarryTheirUnitAfterANumberOnly)
{
    const QuantityCase cases[] = {
        { { 1.0465, Unit::Metre }, FixedOrDash(3), UnitSpelling::Typeset, "1.046 m" },
        { { kNaN, Unit::Metre }, FixedOrDash(3), UnitSpelling::Typeset, "—" },
        { { 7494.25, Unit::SquareMillimetre }, FixedOrDash(1), UnitSpelling::Typeset,
            "7494.2 mm²" },
        { { 7494.25, Unit::SquareMillimetre }, FixedOrNone(1), UnitSpelling::Ascii, "7494.2 mm2" },
        { { kInf, Unit::SquareMillimetre }, FixedOrNone(1), UnitSpelling::Ascii, "none" },
        { { 1500, Unit::KilonewtonPerSquareMetre }, kEntryOrNone, UnitSpelling::Ascii,
            "1500 kN/m2" },
        { { kInf, Unit::KilonewtonPerSquareMetre }, kEntryOrNone, UnitSpelling::Ascii,
            "inf kN/m2" },
        { { kNaN, Unit::KilonewtonPerSquareMetre }, kEntryOrNone, UnitSpelling::Ascii, "none" },
        { { 1987.94, Unit::KilonewtonMetre }, FixedOrNone(1), UnitSpelling::Ascii, "1987.9 kN*m" },
        { { 1987.94, Unit::KilonewtonMetre }, FixedOrDash(1), UnitSpelling::Typeset,
            "1987.9 kN·m" },
        { { 0.2625, Unit::None }, FixedOrNone(3), UnitSpelling::Ascii, "0.263" },
        { { 0.262, Unit::Percent }, FixedOrNone(3), UnitSpelling::Ascii, "0.262 %" },
    };
    for (const QuantityCase& c : cases)
        EXPECT_EQ(FormatQuantity(c.quantity, c.style, c.spelling), c.expected) << c.expected;
    // A unit the caller spells (a check's term) follows the same rule.
    EXPECT_EQ(FormatWithUnit(1987.94, FixedOrNone(1), "kN·m"), "1987.9 kN·m");
    EXPECT_EQ(FormatWithUnit(kNaN, FixedOrNone(1), "kN·m"), "none");
    EXPECT_EQ(FormatWithUnit(kNaN, kSixDigits, "m"), "nan m");
    EXPECT_EQ(FormatWithUnit(0.446, kSixDigits, ""), "0.446");
}

// The display unit converts by a correctly rounded division or multiplication by 1000: the
// strengths kept in kN/m² read in N/mm² with the digits of the table (ft of C50 1.89, whose
// nearest double is below it, not the 1.8900000000000001 of a multiplication by 0.001).
TEST(NumberFormat, ConvertsToADisplayUnitOfTheSameKind)
{
    const Quantity fc { 14300, Unit::KilonewtonPerSquareMetre };
    EXPECT_EQ(FormatQuantity(fc, kEntryNumber, Unit::NewtonPerSquareMillimetre), "14.3 N/mm²");
    EXPECT_EQ(FormatQuantity({ 360000, Unit::KilonewtonPerSquareMetre }, kEntryNumber,
                  Unit::NewtonPerSquareMillimetre, UnitSpelling::Ascii),
        "360 N/mm2");
    EXPECT_EQ(FormatQuantity({ 14.3, Unit::NewtonPerSquareMillimetre }, kEntryNumber,
                  Unit::KilonewtonPerSquareMetre),
        "14300 kN/m²");
    EXPECT_EQ(FormatQuantity({ 1.75, Unit::Metre }, FixedStyle(0), Unit::Millimetre), "1750 mm");
    EXPECT_EQ(FormatQuantity({ 1750, Unit::Millimetre }, kEntryNumber, Unit::Metre), "1.75 m");
    EXPECT_EQ(FormatQuantity({ 1890, Unit::KilonewtonPerSquareMetre }, kEntryNumber,
                  Unit::NewtonPerSquareMillimetre),
        "1.89 N/mm²");
    EXPECT_EQ(FormatQuantity({ 1890, Unit::KilonewtonPerSquareMetre },
                  { NumberDigits::Significant, 17 }, Unit::NewtonPerSquareMillimetre),
        "1.8899999999999999 N/mm²");

    // Units of different kinds do not convert: the quantity keeps its own.
    EXPECT_FALSE(ConvertQuantity({ 1, Unit::Metre }, Unit::Kilonewton).has_value());
    EXPECT_EQ(
        FormatQuantity({ 2000, Unit::Kilonewton }, kEntryNumber, Unit::Millimetre), "2000 kN");
}

} // namespace

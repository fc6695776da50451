// A number with its unit: what the engine's results are, and what every place that shows
// one writes beside it.
#pragma once

#include <optional>
#include <string_view>

//! The units the engine and its presenters use. Each value is held in the engine's unit of
//! its kind (lengths m, forces kN, moments kN·m, areas mm², strengths kN/m²); the others are
//! display units a presenter may convert to.
enum class Unit {
    None, //!< a ratio or coefficient
    Metre,
    Millimetre,
    Kilonewton,
    KilonewtonMetre,
    SquareMillimetre,
    KilonewtonPerSquareMetre,
    NewtonPerSquareMillimetre,
    Degree,
    Percent,
};

//! How a unit is spelt: with the typeset superscript and middle dot of the sheet and dialogs
//! ("mm²", "kN·m"), or in the plain ASCII of the command line's text ("mm2", "kN*m").
enum class UnitSpelling { Typeset, Ascii };

struct Quantity {
    double value = 0;
    Unit unit = Unit::None;
};

//! The unit's symbol, "" for Unit::None.
constexpr std::string_view UnitText(Unit unit, UnitSpelling spelling = UnitSpelling::Typeset)
{
    const bool typeset = spelling == UnitSpelling::Typeset;
    switch (unit) {
    case Unit::None:
        return "";
    case Unit::Metre:
        return "m";
    case Unit::Millimetre:
        return "mm";
    case Unit::Kilonewton:
        return "kN";
    case Unit::KilonewtonMetre:
        return typeset ? "kN·m" : "kN*m";
    case Unit::SquareMillimetre:
        return typeset ? "mm²" : "mm2";
    case Unit::KilonewtonPerSquareMetre:
        return typeset ? "kN/m²" : "kN/m2";
    case Unit::NewtonPerSquareMillimetre:
        return typeset ? "N/mm²" : "N/mm2";
    case Unit::Degree:
        return typeset ? "°" : "deg";
    case Unit::Percent:
        return "%";
    }
    return "";
}

//! The quantity's value in the display unit to: m and mm, kN/m² and N/mm² convert by a
//! multiplication or a division by 1000, each correctly rounded (1890 kN/m² is 1.89 N/mm²,
//! where a multiplication by 0.001 would give 1.8900000000000001); a unit converts to itself.
//! Nothing for units that measure different things.
std::optional<double> ConvertQuantity(Quantity quantity, Unit to);

// The schedule's totals: the caps of the project and what they take, as the rows state it.
#include "document/cap_schedule.h"
#include "document/number_entry.h"
#include "document/ui_text.h"

#include <cmath>

namespace {

//! The words on a quantity the total leaves rows out of: "（不含 2 种承台：…）".
std::string LeftOut(std::size_t rows, const char* why, bool onScreen)
{
    if (rows == 0)
        return "";
    const char* text = UI_TEXT_NOOP("CapSchedule", "（不含 %1 种承台：%2）");
    return WithArgs(onScreen ? UiText("CapSchedule", text) : std::string(text),
        { std::to_string(rows), onScreen ? UiText("CapSchedule", why) : std::string(why) });
}

} // namespace

void ScheduleTotals::Add(const ScheduleRow& row)
{
    ++kinds;
    caps += row.count;
    // The rows' figures are whole litres and tenths of a kilogram already.
    const double volume = row.count * ScheduleConcrete(row);
    const double mass = row.count * ScheduleSteel(row);
    if (std::isfinite(volume))
        litres += std::llround(volume * 1000);
    else
        ++withoutConcrete;
    if (std::isfinite(mass))
        tenthsOfKg += std::llround(mass * 10);
    else
        ++withoutSteel;
}

ScheduleTotals ScheduleTotalsOf(const std::vector<ScheduleRow>& rows)
{
    ScheduleTotals totals;
    for (const ScheduleRow& row : rows)
        totals.Add(row);
    return totals;
}

std::string ScheduleTotalsText(const ScheduleTotals& totals, bool onScreen)
{
    const char* text
        = UI_TEXT_NOOP("CapSchedule", "共 %1 种承台，合计 %2 个；混凝土 %3 m³%4，钢筋 %5 kg%6");
    return WithArgs(onScreen ? UiText("CapSchedule", text) : std::string(text),
        { std::to_string(totals.kinds), std::to_string(totals.caps),
            FormatFixedNumber(totals.Concrete(), 3),
            LeftOut(totals.withoutConcrete,
                UI_TEXT_NOOP("CapSchedule", "原算法不定承台厚度，或不予计算"), onScreen),
            FormatFixedNumber(totals.Steel(), 1),
            LeftOut(totals.withoutSteel, UI_TEXT_NOOP("CapSchedule", "无合适钢筋，或不予计算"),
                onScreen) });
}

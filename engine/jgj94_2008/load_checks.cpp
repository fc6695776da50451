#include "engine/jgj94_2008/load_checks.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

struct KindNames {
    const char* chinese;
    const char* english;
    const char* key;
    const char* clause; //!< where the check is made; a check made names its terms' own
};

//! In the order of LoadCheckKind.
constexpr std::array<KindNames, 7> kKindNames = { {
    { "桩顶平均竖向力", "mean pile force", "Nk_mean", "5.2.1" },
    { "桩顶最大竖向力", "largest pile force", "Nk_max", "5.2.1" },
    { "地震组合桩顶平均竖向力", "mean pile force with seismic action", "NEk_mean", "5.2.1" },
    { "地震组合桩顶最大竖向力", "largest pile force with seismic action", "NEk_max", "5.2.1" },
    { "基桩抗拔", "pile uplift", "uplift", "5.4.5" },
    { "基桩水平承载力", "pile horizontal force", "horizontal", "5.7.1" },
    { "柱下局部受压", "local compression under the column", "local_compression", "5.9.15" },
} };

struct VerdictNames {
    const char* chinese;
    const char* english;
    const char* key;
};

//! In the order of LoadVerdict; the first three as the depth checks word theirs.
constexpr std::array<VerdictNames, 4> kVerdictNames = { {
    { "满足", "holds", "holds" },
    { "不满足", "fails", "fails" },
    { "不需验算", "not required", "not_required" },
    { "未验算", "not checked", "not_checked" },
} };

} // namespace

LoadVerdict LoadVerdictOf(double demand, double capacity)
{
    return demand <= capacity ? LoadVerdict::Holds : LoadVerdict::Fails;
}

LoadCheck MakeLoadCheck(LoadCheckKind kind, int combination, double demand, double capacity)
{
    LoadCheck check { kind, combination };
    check.clause = kKindNames[static_cast<std::size_t>(kind)].clause;
    check.demand = demand;
    check.capacity = capacity;
    check.utilisation = capacity > 0 ? demand / capacity : std::numeric_limits<double>::quiet_NaN();
    check.verdict = LoadVerdictOf(demand, capacity);
    return check;
}

LoadCheck NotCheckedLoad(LoadCheckKind kind, int combination, WordedText why)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    LoadCheck check { kind, combination, kNaN, kNaN, kNaN, LoadVerdict::NotChecked };
    // A check not made names its clause all the same, beside what it lacks.
    check.clause = kKindNames[static_cast<std::size_t>(kind)].clause;
    check.detail = std::move(why);
    return check;
}

const char* LoadCheckName(LoadCheckKind kind, Wording wording)
{
    const KindNames& names = kKindNames[static_cast<std::size_t>(kind)];
    return wording == Wording::English ? names.english : names.chinese;
}

const char* LoadCheckKey(LoadCheckKind kind)
{
    return kKindNames[static_cast<std::size_t>(kind)].key;
}

const char* LoadVerdictKey(LoadVerdict verdict)
{
    return kVerdictNames[static_cast<std::size_t>(verdict)].key;
}

const char* LoadVerdictText(LoadVerdict verdict, Wording wording)
{
    const VerdictNames& names = kVerdictNames[static_cast<std::size_t>(verdict)];
    return wording == Wording::English ? names.english : names.chinese;
}

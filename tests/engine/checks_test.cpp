// The table of checks: each kind's name, JSON key and English name, and the verdicts' keys.
#include "engine/checks.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

struct CheckRow {
    CheckKind kind;
    const char* name;
    const char* key;
    const char* english;
};

TEST(Checks, EveryKindHasItsNameKeyAndEnglishName)
{
    // The names the desktop's translations, kelmora-calc's JSON and its summary use.
    const CheckRow rows[] = {
        { CheckKind::CornerPile, "角桩冲切", "corner_pile", "corner-pile punching" },
        { CheckKind::ColumnPunching, "整体冲切", "column_punching", "column punching" },
        { CheckKind::Shear, "剪切", "shear", "shear" },
        { CheckKind::DeepBeamBending, "深受弯构件受弯", "deep_beam_bending", "deep-beam bending" },
        { CheckKind::DeepBeamShear, "深受弯构件受剪", "deep_beam_shear", "deep-beam shear" },
    };
    std::set<std::string> keys;
    for (const CheckRow& row : rows) {
        const CheckInfo& info = InfoOf(row.kind);
        EXPECT_EQ(info.kind, row.kind) << row.key;
        EXPECT_STREQ(info.name, row.name) << row.key;
        EXPECT_STREQ(info.key, row.key) << row.key;
        EXPECT_STREQ(info.english, row.english) << row.key;
        EXPECT_STREQ(CheckName(row.kind), row.name) << row.key;
        EXPECT_STREQ(CheckNameInEnglish(row.kind), row.english) << row.key;
        keys.insert(info.key);
    }
    EXPECT_EQ(keys.size(), std::size(rows));
}

TEST(Checks, TheVerdictsKeys)
{
    CheckResult check {};
    check.verdict = CheckVerdict::Holds;
    EXPECT_STREQ(VerdictKey(check), "holds");
    check.verdict = CheckVerdict::HoldsWithinSolverTolerance;
    EXPECT_STREQ(VerdictKey(check), "holds_within_solver_tolerance");
    check.verdict = CheckVerdict::Fails;
    EXPECT_STREQ(VerdictKey(check), "fails");
    // A check the code does not ask for holds, and says why not its verdict.
    check.verdict = CheckVerdict::Holds;
    check.required = false;
    EXPECT_STREQ(VerdictKey(check), "not_required");
}

} // namespace

#include "cli/case_fields.h"

#include <gtest/gtest.h>

namespace {

TEST(CaseFields, ReadsBackThePileKindNames)
{
    for (PileKind kind : { PileKind::Round, PileKind::Square }) {
        PileKind read = kind == PileKind::Round ? PileKind::Square : PileKind::Round;
        EXPECT_TRUE(ParsePileKind(PileKindName(kind), read));
        EXPECT_EQ(read, kind);
    }
    PileKind unchanged = PileKind::Round;
    for (const char* text : { "", "Round", "SQUARE", "round ", "888" })
        EXPECT_FALSE(ParsePileKind(text, unchanged)) << text;
}

TEST(CaseFields, ListsTheGradesInRowOrder)
{
    EXPECT_EQ(GradeList(), "C15, C20, C25, C30, C35, C40, C45, C50, C55, C60");
}

TEST(CaseFields, TakesTheThirteenCapFormsOnly)
{
    for (CapForm code : kCapForms) {
        CapForm form = 0;
        EXPECT_TRUE(ParseCapForm(std::to_string(code), form));
        EXPECT_EQ(form, code);
    }
    CapForm unchanged = 3;
    for (const char* text : { "0", "1", "13", "15", "17", "-4", "4.0", "", "four" })
        EXPECT_FALSE(ParseCapForm(text, unchanged)) << text;
    EXPECT_EQ(unchanged, 3);
    EXPECT_EQ(CapFormList(), "2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16");
}

} // namespace

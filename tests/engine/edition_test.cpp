// The table of code editions: each row found by its names, and each row's evaluation and
// rules those of its own edition.
#include "engine/edition.h"
#include "engine/evaluation_bars.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Editions, EachRowIsFoundByItsNameAndItsCode)
{
    ASSERT_EQ(Editions().size(), 2u);
    for (const Edition& edition : Editions()) {
        EXPECT_EQ(FindEditionByName(edition.name), &edition) << edition.name;
        EXPECT_EQ(FindEditionByCode(edition.code), &edition) << edition.code;
        EXPECT_EQ(&EditionOf(edition.id), &edition) << edition.name;
        EXPECT_STREQ(CodeEditionName(edition.id), edition.name);
        CodeEdition found = edition.id == CodeEdition::Jgj94_1994 ? CodeEdition::Jgj94_2008
                                                                  : CodeEdition::Jgj94_1994;
        EXPECT_TRUE(FindCodeEdition(edition.name, found));
        EXPECT_EQ(found, edition.id);
    }
    // The names the files and options write, exactly as written.
    EXPECT_EQ(FindEditionByName("JGJ 94-94")->id, CodeEdition::Jgj94_1994);
    EXPECT_EQ(FindEditionByName("JGJ 94-2008")->id, CodeEdition::Jgj94_2008);
    EXPECT_EQ(FindEditionByCode("94")->id, CodeEdition::Jgj94_1994);
    EXPECT_EQ(FindEditionByCode("2008")->id, CodeEdition::Jgj94_2008);
}

TEST(Editions, NoOtherTextNamesAnEdition)
{
    // A name is not a code nor a code a name; case, spaces and the century all count.
    for (const char* text : { "", "94", "2008", "jgj 94-94", "JGJ 94-94 ", " JGJ 94-2008",
             "JGJ 94-1994", "JGJ94-2008", "JGJ 94-08" }) {
        EXPECT_EQ(FindEditionByName(text), nullptr) << text;
        CodeEdition untouched = CodeEdition::Jgj94_2008;
        EXPECT_FALSE(FindCodeEdition(text, untouched)) << text;
        EXPECT_EQ(untouched, CodeEdition::Jgj94_2008) << text;
    }
    for (const char* text : { "", "JGJ 94-94", "JGJ 94-2008", "1994", "08", "94 ", "2008.0" })
        EXPECT_EQ(FindEditionByCode(text), nullptr) << text;
}

TEST(Editions, ANewCaseIsOfTheFirstWhichStandsForAnyOtherValue)
{
    EXPECT_EQ(Editions().front().id, DesignCase {}.edition);
    // Before the table, every case not of JGJ 94-2008 was designed by the legacy formulas.
    EXPECT_EQ(EditionOf(static_cast<CodeEdition>(7)).id, CodeEdition::Jgj94_1994);
    EXPECT_STREQ(CodeEditionName(static_cast<CodeEdition>(7)), "JGJ 94-94");
}

TEST(Editions, EachRowEvaluatesAndReinforcesAsItsOwnEdition)
{
    for (const Edition& edition : Editions()) {
        DesignCase designCase;
        designCase.edition = edition.id;
        const DesignEvaluation governing = edition.evaluate(designCase, std::nullopt);
        EXPECT_EQ(governing.edition, edition.id) << edition.name;
        ASSERT_GE(governing.governing, 0) << edition.name;
        EXPECT_GT(governing.h0Governing, 0) << edition.name;
        EXPECT_EQ(governing.h0Evaluated, governing.h0Governing) << edition.name;
        // Asked for a depth, the row evaluates there and keeps the governing one.
        const DesignEvaluation deeper = edition.evaluate(designCase, governing.h0Governing + 0.2);
        EXPECT_EQ(deeper.h0Evaluated, governing.h0Governing + 0.2) << edition.name;
        EXPECT_EQ(deeper.h0Governing, governing.h0Governing) << edition.name;
        for (int steel = 0; steel < 4; ++steel) {
            EXPECT_EQ(
                BarRulesOf(edition.id, steel).minimumRatio, edition.barRules(steel).minimumRatio);
            EXPECT_EQ(BarRulesOf(edition.id, steel).grade, edition.barRules(steel).grade);
            EXPECT_EQ(BarGradeOf(edition.id, steel), edition.barRules(steel).grade);
        }
    }
    // The results file's six columns are the legacy edition's results; JGJ 94-2008 4.2.3 asks
    // 0.15 % of the section of the bars in the grade chosen, the legacy formulas no least
    // steel of their grade II bars, whatever grade a case holds for the other edition.
    EXPECT_TRUE(EditionOf(CodeEdition::Jgj94_1994).writesResultRows);
    EXPECT_FALSE(EditionOf(CodeEdition::Jgj94_2008).writesResultRows);
    const Edition& legacy = EditionOf(CodeEdition::Jgj94_1994);
    const Edition& current = EditionOf(CodeEdition::Jgj94_2008);
    EXPECT_EQ(legacy.barRules(0).minimumRatio, 0.0);
    EXPECT_EQ(legacy.barRules(3).grade, BarGrade::GradeII);
    EXPECT_EQ(current.barRules(2).minimumRatio, 0.0015);
    EXPECT_EQ(current.barRules(0).grade, BarGrade::HPB300);
    EXPECT_EQ(current.barRules(3).grade, BarGrade::HRB500);
}

TEST(EvaluateDesign, EvaluatesEachCaseByTheRowOfItsEdition)
{
    // The same inputs differ between the editions: the force on one pile against the column's
    // force, other strengths, and a thickness only the current code states.
    DesignCase legacy;
    DesignCase current = legacy;
    current.edition = CodeEdition::Jgj94_2008;
    const DesignEvaluation a = EvaluateDesign(legacy);
    const DesignEvaluation b = EvaluateDesign(current);
    EXPECT_EQ(a.edition, CodeEdition::Jgj94_1994);
    EXPECT_EQ(b.edition, CodeEdition::Jgj94_2008);
    EXPECT_TRUE(std::isnan(a.thickness));
    EXPECT_GE(b.thickness, 0.3);
    EXPECT_EQ(EvaluateDesign(current, 0.9).h0Evaluated, 0.9);
    EXPECT_EQ(EvaluateDesign(legacy, 0.9).h0Evaluated, 0.9);
}

} // namespace

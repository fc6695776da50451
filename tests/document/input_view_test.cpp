#include "document/input_view.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr InputField SpacingRatio = InputField::SpacingRatio;
constexpr InputField PileForce = InputField::PileForce;
constexpr InputField EdgeRatio = InputField::EdgeRatio;
constexpr InputField ColumnWidth = InputField::ColumnWidth;
constexpr InputField ColumnHeight = InputField::ColumnHeight;
constexpr InputField PileSize = InputField::PileSize;
constexpr InputField ColumnForce = InputField::ColumnForce;
constexpr InputField MomentX = InputField::MomentX;
constexpr InputField MomentY = InputField::MomentY;
constexpr InputField BarCover = InputField::BarCover;

//! Every number the dialog of the kind and edition reads, typed as a value of its own (its
//! position in the order, plus one: 1, 2, 3 …), the grade row 5.
InputAnswer TypedOk(PileKind kind, CodeEdition edition)
{
    InputAnswer answer;
    answer.ok = true;
    answer.gradeIndex = 5;
    answer.edition = edition;
    int value = 1;
    for (const InputField field : ExchangeOrder(kind, edition))
        answer.texts[field] = std::to_string(value++);
    return answer;
}

TEST(InputView, ExchangeOrderIsTheDialogsOfEachKindAndEdition)
{
    EXPECT_EQ(ExchangeOrder(PileKind::Round, CodeEdition::Jgj94_1994),
        (std::vector { SpacingRatio, PileForce, EdgeRatio, ColumnWidth, ColumnHeight, PileSize }));
    EXPECT_EQ(ExchangeOrder(PileKind::Square, CodeEdition::Jgj94_1994),
        (std::vector { ColumnWidth, ColumnHeight, SpacingRatio, PileForce, EdgeRatio, PileSize }));
    // JGJ 94-2008 designs from the column's loads: no force per pile, its loads and a_s last.
    EXPECT_EQ(ExchangeOrder(PileKind::Round, CodeEdition::Jgj94_2008),
        (std::vector { SpacingRatio, EdgeRatio, ColumnWidth, ColumnHeight, PileSize, ColumnForce,
            MomentX, MomentY, BarCover }));
    EXPECT_EQ(ExchangeOrder(PileKind::Square, CodeEdition::Jgj94_2008),
        (std::vector { ColumnWidth, ColumnHeight, SpacingRatio, EdgeRatio, PileSize, ColumnForce,
            MomentX, MomentY, BarCover }));
}

// An OK refused at a number has stored the grade and every number before it in the kind's
// order, and none after it; the dialog goes back to the refused field, named in the message.
TEST(InputView, RefusedOkKeepsWhatCameBeforeTheBadNumber)
{
    for (const PileKind kind : { PileKind::Round, PileKind::Square }) {
        for (const CodeEdition edition : { CodeEdition::Jgj94_1994, CodeEdition::Jgj94_2008 }) {
            const std::vector<InputField> order = ExchangeOrder(kind, edition);
            for (std::size_t bad = 0; bad < order.size(); ++bad) {
                SCOPED_TRACE(testing::Message()
                    << static_cast<int>(kind) << " " << static_cast<int>(edition) << " at " << bad);
                InputAnswer answer = TypedOk(kind, edition);
                answer.texts[order[bad]] = "abc";
                const DesignCase before;
                DesignCase edited = before;
                const std::optional<InputRefusal> refusal = StoreInputs(answer, kind, edited);
                ASSERT_TRUE(refusal);
                EXPECT_EQ(refusal->field, order[bad]);
                EXPECT_EQ(refusal->message, InputFieldName(order[bad]) + "：请输入一个数字。");
                EXPECT_EQ(edited.gradeIndex, 5);
                EXPECT_EQ(edited.edition, edition);
                for (std::size_t at = 0; at < order.size(); ++at) {
                    const double expected
                        = at < bad ? static_cast<double>(at + 1) : before.*InputMember(order[at]);
                    EXPECT_EQ(edited.*InputMember(order[at]), expected) << "position " << at;
                }
            }
        }
    }
}

TEST(InputView, NumbersReadAsTheDesktopsEditsReadThem)
{
    struct Row {
        const char* text;
        std::optional<double> number;
        bool decimalComma;
    };
    const Row rows[] = {
        { "0.6", 0.6, false },
        { " 1500 ", 1500, false }, // spaces around a number are fine
        { "０．６", 0.6, false }, // a Chinese input method's full-width digits and point
        { "－１２。５", -12.5, false }, // its minus and ideographic full stop
        { "1e3", 1000, false },
        { "0,6", std::nullopt, true }, // the decimal comma, said as such
        { "０，６", std::nullopt, true },
        { "1,000,5", std::nullopt, false }, // commas that make no number either way
        { "abc", std::nullopt, false },
        { "", std::nullopt, false },
        { "nan", std::nullopt, false },
    };
    for (const Row& row : rows) {
        const EntryReading reading = ReadEntry(row.text);
        EXPECT_EQ(reading.number, row.number) << row.text;
        EXPECT_EQ(reading.decimalComma, row.decimalComma) << row.text;
    }
    EXPECT_EQ(
        NotANumberMessage(ColumnWidth, ReadEntry("0,6")), "柱宽：请用小数点“.”，不要用逗号“,”。");
    EXPECT_EQ(NotANumberMessage(MomentX, ReadEntry("x")), "弯矩Mx：请输入一个数字。");
}

TEST(InputView, ATextLeftAsShownKeepsTheExactValue)
{
    DesignCase designCase;
    designCase.R = 0.1 + 0.2; // 0.30000000000000004, shown as 0.3
    InputAnswer answer = TypedOk(PileKind::Round, CodeEdition::Jgj94_1994);
    answer.texts[PileForce] = InputText(designCase.R);
    ASSERT_EQ(answer.texts[PileForce], "0.3");
    EXPECT_FALSE(StoreInputs(answer, PileKind::Round, designCase));
    EXPECT_EQ(designCase.R, 0.1 + 0.2);
    answer.texts[PileForce] = "0.30"; // typed again: what it says
    EXPECT_FALSE(StoreInputs(answer, PileKind::Round, designCase));
    EXPECT_EQ(designCase.R, 0.3);
}

TEST(InputView, AFormPressedIsStoredAlsoOnCancelAndNothingElse)
{
    DesignCase designCase;
    InputAnswer answer = TypedOk(PileKind::Square, CodeEdition::Jgj94_2008);
    answer.ok = false;
    answer.capForm = 7;
    EXPECT_FALSE(StoreInputs(answer, PileKind::Square, designCase));
    const DesignCase defaults;
    EXPECT_EQ(designCase.capForm, 7);
    EXPECT_EQ(designCase.b, defaults.b);
    EXPECT_EQ(designCase.gradeIndex, defaults.gradeIndex);
    EXPECT_EQ(designCase.edition, defaults.edition);
    // A code that is no cap form is no press at all.
    answer.capForm = 13;
    EXPECT_FALSE(StoreInputs(answer, PileKind::Square, designCase));
    EXPECT_EQ(designCase.capForm, 7);
}

// Numbers that read but that the calculation cannot design for are refused after the
// exchange, every number stored, at the field the calculation names.
TEST(InputView, AnOkTheCalculationRefusesGoesBackToItsField)
{
    DesignCase designCase;
    InputAnswer answer = TypedOk(PileKind::Round, CodeEdition::Jgj94_1994);
    answer.texts[PileSize] = "0";
    const std::optional<InputRefusal> refusal = StoreInputs(answer, PileKind::Round, designCase);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, PileSize);
    EXPECT_EQ(refusal->message, "桩尺寸d必须为正数。");
    EXPECT_EQ(designCase.d, 0);
    EXPECT_EQ(designCase.spacingRatio, 1);
}

// The legacy edition reads no load of the column and JGJ 94-2008 no force per pile: what the
// other edition's edits hold stays unread, whatever it is, and the bar grade is JGJ 94-2008's.
TEST(InputView, EachEditionReadsItsOwnInputs)
{
    DesignCase legacy;
    InputAnswer answer = TypedOk(PileKind::Round, CodeEdition::Jgj94_1994);
    answer.texts[ColumnForce] = "not read";
    answer.steelIndex = 0;
    EXPECT_FALSE(StoreInputs(answer, PileKind::Round, legacy));
    EXPECT_EQ(legacy.steelIndex, DesignCase {}.steelIndex);

    DesignCase current;
    answer = TypedOk(PileKind::Round, CodeEdition::Jgj94_2008);
    answer.texts[PileForce] = "not read";
    answer.texts[BarCover] = "0.1";
    answer.steelIndex = 1;
    EXPECT_FALSE(StoreInputs(answer, PileKind::Round, current));
    EXPECT_EQ(current.R, DesignCase {}.R);
    EXPECT_EQ(current.F, 6);
    EXPECT_EQ(current.steelIndex, 1);
    EXPECT_EQ(EditionInputs(CodeEdition::Jgj94_1994).size(), 1u);
    EXPECT_EQ(EditionInputs(CodeEdition::Jgj94_2008).front(), ColumnForce);
}

} // namespace

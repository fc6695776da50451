#include "cli/batch_row.h"

#include "cli/batch.h"
#include "cli/case_fields.h"
#include "cli/csv_reader.h"
#include "cli/message_text.h"
#include "cli/number_text.h"
#include "document/input_check.h"
#include "engine/edition.h"
#include "engine/inputs.h"
#include "engine/jgj94_2008/materials.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::size_t kLegacyFieldCount = kBatchInputColumns.size();
constexpr std::size_t kCode = 0;

//! The input of a column after the nine, by its name (kCurrentCodeColumns).
const InputSpec& ExtraInput(std::size_t column)
{
    for (const InputSpec& input : AllInputs()) {
        if (input.column == kCurrentCodeColumns[column])
            return input;
    }
    return Input(InputId::CodeEdition); // every column names an input (a test walks them)
}

//! The index into kCurrentCodeColumns of an input's column after the nine.
std::size_t ColumnOf(InputId input)
{
    const std::string_view name = Input(input).column;
    return static_cast<std::size_t>(
        std::find(kCurrentCodeColumns.begin(), kCurrentCodeColumns.end(), name)
        - kCurrentCodeColumns.begin());
}

//! The fields of one row and what each is called.
class RowFields {
public:
    RowFields(const BatchColumns& columns)
        : m_columns(columns)
        , m_count(kLegacyFieldCount + columns.extras.size())
    {
    }

    bool Take(std::span<const std::string_view> fields, std::string& error);

    std::string_view Name(std::size_t index) const
    {
        return index < kLegacyFieldCount
            ? kBatchInputColumns[index]
            : kCurrentCodeColumns[m_columns.extras[index - kLegacyFieldCount]];
    }
    std::string_view operator[](std::size_t index) const { return m_fields[index]; }
    //! The field of the current code's column (an index into kCurrentCodeColumns), if the
    //! file has it.
    std::optional<std::size_t> Find(std::size_t column) const
    {
        const auto at = std::find(m_columns.extras.begin(), m_columns.extras.end(), column);
        if (at == m_columns.extras.end())
            return std::nullopt;
        return kLegacyFieldCount + static_cast<std::size_t>(at - m_columns.extras.begin());
    }
    //! The field's name and text, then what is wrong with it (reason, in the wording).
    bool Error(std::size_t index, std::string_view reason, std::string& error) const
    {
        const std::string name(Name(index));
        error = Say("“" + name + "”列的 ", "field \"" + name + "\": ") + QuotedText(m_fields[index])
            + " " + std::string(reason);
        return false;
    }
    std::string Say(std::string_view chinese, std::string_view english) const
    {
        return Worded(m_columns.wording, chinese, english);
    }
    Wording GetWording() const { return m_columns.wording; }

private:
    const BatchColumns& m_columns;
    std::size_t m_count;
    std::span<const std::string_view> m_fields;
};

bool RowFields::Take(std::span<const std::string_view> fields, std::string& error)
{
    const std::string count = std::to_string(m_count);
    if (fields.size() > m_count) {
        const std::string last(Name(m_count - 1));
        error = Say("“" + last + "”列之后多出字段（多于 " + count + " 个字段；表头为 ",
                    "unexpected field after \"" + last + "\" (more than " + count
                        + " fields; expected ")
            + m_columns.header + Say("）", ")");
        return false;
    }
    if (fields.size() < m_count) {
        const std::string missing(Name(fields.size()));
        const std::string given = std::to_string(fields.size());
        error = Say("缺少“" + missing + "”列（只有 " + given + " 个字段，应有 " + count + " 个）",
            "field \"" + missing + "\" is missing (" + given + " of " + count + " fields)");
        return false;
    }
    m_fields = fields;
    return true;
}

bool ParseEdition(const RowFields& fields, CodeEdition& edition, std::string& error)
{
    const std::optional<std::size_t> code = fields.Find(kCode);
    const std::string_view text = code ? fields[*code] : std::string_view();
    // An empty code, or none, is a new case's edition, the legacy one.
    const Edition* chosen = text.empty() ? &Editions().front() : FindEditionByCode(text);
    if (chosen == nullptr)
        return fields.Error(*code,
            fields.Say("不是规范版本（94 或 2008）", "is not a code edition (94 or 2008)"), error);
    edition = chosen->id;
    return true;
}

//! A choice's field, read as the column spells it: the pile kind, cap form and grade of
//! the nine columns, the bar grade after them. Nothing is left to read for the edition,
//! which ParseEdition takes first.
bool ParseChoiceField(const RowFields& fields, std::size_t index, InputId input, DesignCase& parsed,
    std::string& error)
{
    const std::string_view text = fields[index];
    switch (input) {
    case InputId::PileKind:
        return ParsePileKind(text, parsed.pileKind)
            || fields.Error(index,
                fields.Say("不是桩型（round 或 square）", "is not a pile kind (round or square)"),
                error);
    case InputId::CapForm:
        return ParseCapForm(text, parsed.capForm)
            || fields.Error(index,
                fields.Say("不是承台形式（", "is not a cap form (") + CapFormList()
                    + fields.Say("）", ")"),
                error);
    case InputId::Grade:
        parsed.gradeIndex = FindConcreteGrade(text);
        return parsed.gradeIndex >= 0
            || fields.Error(index,
                fields.Say("不是混凝土等级（", "is not a concrete grade (") + GradeList()
                    + fields.Say("）", ")"),
                error);
    case InputId::SteelGrade:
        parsed.steelIndex = FindSteelGrade(text);
        return parsed.steelIndex >= 0
            || fields.Error(index,
                fields.Say("不是钢筋牌号（", "is not a bar grade (") + SteelGradeList()
                    + fields.Say("）", ")"),
                error);
    default:
        return true;
    }
}

//! One field of the row into the input it is the column of: a number as the input's limits
//! ask (a size or force positive, a moment of either sign), a choice by its name.
bool ParseInputField(const RowFields& fields, std::size_t index, const InputSpec& input,
    DesignCase& parsed, std::string& error)
{
    if (input.kind == InputKind::Choice)
        return ParseChoiceField(fields, index, input.id, parsed, error);
    std::string reason;
    const bool read = input.limits.positive
        ? ParsePositiveNumber(fields[index], parsed.*input.number, reason, fields.GetWording())
        : ParseFiniteNumber(fields[index], parsed.*input.number, reason, fields.GetWording());
    return read || fields.Error(index, reason, error);
}

//! The message for a field given for an input the row's edition does not read.
bool NotReadError(const RowFields& fields, std::size_t index, InputId input, std::string& error)
{
    if (input == InputId::PileForce)
        return fields.Error(index,
            fields.Say("是单桩承载力，只用于 JGJ 94-94；code 为 2008 的行 R 留空，给出柱底竖向力 F",
                "is a force on one pile, an input of JGJ 94-94 only; a row of code 2008 leaves R "
                "empty and gives the column's force F"),
            error);
    return fields.Error(index,
        fields.Say("是 JGJ 94-2008 的输入，而该行的 code 为 94",
            "is an input of JGJ 94-2008, but the row's code is 94"),
        error);
}

//! The nine columns every file has; the one the row's edition does not read (R of a row of
//! code 2008) must be empty.
bool ParseBaseFields(const RowFields& fields, DesignCase& parsed, std::string& error)
{
    const Edition& edition = EditionOf(parsed.edition);
    const std::span<const InputId> base = BatchBaseColumns();
    for (std::size_t index = 0; index < base.size(); ++index) {
        const InputSpec& input = Input(base[index]);
        if (Reads(edition, input.id)) {
            if (!ParseInputField(fields, index, input, parsed, error))
                return false;
        } else if (!fields[index].empty()) {
            return NotReadError(fields, index, input.id, error);
        }
    }
    return true;
}

//! The columns after the nine: those the row's edition reads where the row gives them (a
//! missing one is a new case's), and the column's force F always for a row of code 2008,
//! which has no R; for a row of code 94, none at all.
bool ParseExtraFields(
    const RowFields& fields, const BatchColumns& columns, DesignCase& parsed, std::string& error)
{
    const Edition& edition = EditionOf(parsed.edition);
    const bool needsForce = Reads(edition, InputId::ColumnForce);
    for (std::size_t i = 0; i < columns.extras.size(); ++i) {
        const InputSpec& input = ExtraInput(columns.extras[i]);
        const std::size_t index = kLegacyFieldCount + i;
        if (input.id == InputId::CodeEdition)
            continue;
        if (!Reads(edition, input.id)) {
            if (!fields[index].empty())
                return NotReadError(fields, index, input.id, error);
            continue;
        }
        if (fields[index].empty() && input.id != InputId::ColumnForce)
            continue;
        if (!ParseInputField(fields, index, input, parsed, error))
            return false;
    }
    if (needsForce && !fields.Find(ColumnOf(InputId::ColumnForce))) {
        error = fields.Say("code 为 2008 的行需要柱底竖向力，但表头中没有“F”列",
            "a row of code 2008 needs the column's force, but the header has no column \"F\"");
        return false;
    }
    return true;
}

} // namespace

bool ReadBatchHeader(std::span<const std::string_view> names, bool bars, BatchColumns& columns,
    std::string& error, Wording wording)
{
    BatchColumns read;
    AppendJoined(read.header, names);
    read.moreResults = bars;
    read.wording = wording;
    const auto say = [wording](std::string_view chinese, std::string_view english) {
        return Worded(wording, chinese, english);
    };
    const std::string expected(kBatchInputHeader);
    if (names.size() < kLegacyFieldCount
        || !std::equal(kBatchInputColumns.begin(), kBatchInputColumns.end(), names.begin())) {
        error = say("表头为 ", "the header is ") + QuotedText(read.header)
            + say("，应为 \"", ", expected \"") + expected + "\"";
        return false;
    }
    for (const std::string_view name : names.subspan(kLegacyFieldCount)) {
        const auto known = std::find(kCurrentCodeColumns.begin(), kCurrentCodeColumns.end(), name);
        const std::size_t column = static_cast<std::size_t>(known - kCurrentCodeColumns.begin());
        const bool again
            = std::find(read.extras.begin(), read.extras.end(), column) != read.extras.end();
        if (known == kCurrentCodeColumns.end() || again) {
            error = say("表头的列 ", "the header's column ") + QuotedText(name)
                + (again ? say(" 重复出现", " appears twice")
                         : say(" 不是成批计算的列", " is not a batch column"))
                + say("（" + expected + " 之后可有 code,F,Mx,My,steel,as 各一次）",
                    " (after " + expected + " may come any of code,F,Mx,My,steel,as, each once)");
            return false;
        }
        read.extras.push_back(column);
        read.moreResults = true;
    }
    columns = std::move(read);
    return true;
}

bool ParseBatchFields(std::span<const std::string_view> row, const BatchColumns& columns,
    DesignCase& designCase, std::string& error, BatchRowFault* fault, CapLayout* layout)
{
    RowFields fields(columns);
    if (fault != nullptr)
        *fault = BatchRowFault::Fields;
    if (!fields.Take(row, error))
        return false;
    DesignCase parsed;
    if (!ParseEdition(fields, parsed.edition, error) || !ParseBaseFields(fields, parsed, error)
        || !ParseExtraFields(fields, columns, parsed, error))
        return false;
    // What only the whole case shows: a cap that cannot be built (overlapping piles, a pile
    // out of the cap), a moment Mx on the two-pile cap. An edition that bounds an input by the
    // cap's outline (JGJ 94-2008's column) lays the cap out, and the calculation takes that.
    const bool laidOut = layout != nullptr && EditionOf(parsed.edition).caseLimit != nullptr;
    if (laidOut)
        *layout = ComputeCapLayout(parsed);
    if (const std::optional<std::string> problem
        = FindInputProblem(parsed, laidOut ? layout : nullptr)) {
        error = *problem;
        if (fault != nullptr)
            *fault = BatchRowFault::Case;
        return false;
    }
    designCase = parsed;
    return true;
}

bool ParseBatchRow(
    std::string_view row, const BatchColumns& columns, DesignCase& designCase, std::string& error)
{
    CsvFields fields;
    return fields.Split(row, error, columns.wording)
        && ParseBatchFields(fields.Fields(), columns, designCase, error);
}

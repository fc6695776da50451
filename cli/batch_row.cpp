#include "cli/batch_row.h"

#include "cli/batch.h"
#include "cli/case_fields.h"
#include "cli/csv_reader.h"
#include "cli/message_text.h"
#include "cli/number_text.h"
#include "document/input_check.h"
#include "engine/jgj2008_materials.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::size_t kLegacyFieldCount = kBatchInputColumns.size();
constexpr std::size_t kCode = 0, kF = 1, kMx = 2, kMy = 3, kSteel = 4, kAs = 5;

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
    //! The field of the current code's column (kF …), if the file has it.
    std::optional<std::size_t> Find(std::size_t column) const
    {
        const auto at = std::find(m_columns.extras.begin(), m_columns.extras.end(), column);
        if (at == m_columns.extras.end())
            return std::nullopt;
        return kLegacyFieldCount + static_cast<std::size_t>(at - m_columns.extras.begin());
    }
    bool Error(std::size_t index, std::string_view reason, std::string& error) const
    {
        error = "field \"" + std::string(Name(index)) + "\": " + QuotedText(m_fields[index]) + " "
            + std::string(reason);
        return false;
    }

private:
    const BatchColumns& m_columns;
    std::size_t m_count;
    std::span<const std::string_view> m_fields;
};

bool RowFields::Take(std::span<const std::string_view> fields, std::string& error)
{
    if (fields.size() > m_count) {
        error = "unexpected field after \"" + std::string(Name(m_count - 1)) + "\" (more than "
            + std::to_string(m_count) + " fields; expected " + m_columns.header + ")";
        return false;
    }
    if (fields.size() < m_count) {
        error = "field \"" + std::string(Name(fields.size())) + "\" is missing ("
            + std::to_string(fields.size()) + " of " + std::to_string(m_count) + " fields)";
        return false;
    }
    m_fields = fields;
    return true;
}

bool ParseEdition(const RowFields& fields, CodeEdition& edition, std::string& error)
{
    const std::optional<std::size_t> code = fields.Find(kCode);
    const std::string_view text = code ? fields[*code] : std::string_view();
    if (text.empty() || text == "94")
        edition = CodeEdition::Jgj94_1994;
    else if (text == "2008")
        edition = CodeEdition::Jgj94_2008;
    else
        return fields.Error(*code, "is not a code edition (94 or 2008)", error);
    return true;
}

bool ParseLegacyFields(const RowFields& fields, DesignCase& parsed, std::string& error)
{
    if (!ParsePileKind(fields[0], parsed.pileKind))
        return fields.Error(0, "is not a pile kind (round or square)", error);
    if (!ParseCapForm(fields[1], parsed.capForm))
        return fields.Error(1, "is not a cap form (" + CapFormList() + ")", error);
    parsed.gradeIndex = FindConcreteGrade(fields[2]);
    if (parsed.gradeIndex < 0)
        return fields.Error(2, "is not a concrete grade (" + GradeList() + ")", error);
    double* const numbers[]
        = { &parsed.d, &parsed.spacingRatio, &parsed.edgeRatio, &parsed.b, &parsed.h, &parsed.R };
    const std::size_t last = parsed.edition == CodeEdition::Jgj94_2008 ? 8 : 9;
    std::string reason;
    for (std::size_t index = 3; index < last; ++index) {
        if (!ParsePositiveNumber(fields[index], *numbers[index - 3], reason))
            return fields.Error(index, reason, error);
    }
    if (last == 8 && !fields[8].empty())
        return fields.Error(8,
            "is a force on one pile, an input of JGJ 94-94 only; a row of code 2008 leaves R "
            "empty and gives the column's force F",
            error);
    return true;
}

bool ParseCurrentCodeField(const RowFields& fields, std::size_t index, std::size_t column,
    DesignCase& parsed, std::string& error)
{
    const std::string_view text = fields[index];
    std::string reason;
    switch (column) {
    case kF:
        return ParsePositiveNumber(text, parsed.F, reason) || fields.Error(index, reason, error);
    case kMx:
        return ParseFiniteNumber(text, parsed.Mx, reason) || fields.Error(index, reason, error);
    case kMy:
        return ParseFiniteNumber(text, parsed.My, reason) || fields.Error(index, reason, error);
    case kSteel:
        parsed.steelIndex = FindSteelGrade(text);
        return parsed.steelIndex >= 0
            || fields.Error(index, "is not a bar grade (" + SteelGradeList() + ")", error);
    case kAs:
        return ParsePositiveNumber(text, parsed.as, reason) || fields.Error(index, reason, error);
    }
    return true;
}

//! The current code's columns: F always, the others where the row gives them; for a legacy
//! row, none at all.
bool ParseCurrentCodeFields(
    const RowFields& fields, const BatchColumns& columns, DesignCase& parsed, std::string& error)
{
    const bool current = parsed.edition == CodeEdition::Jgj94_2008;
    for (std::size_t i = 0; i < columns.extras.size(); ++i) {
        const std::size_t column = columns.extras[i];
        const std::size_t index = kLegacyFieldCount + i;
        if (column == kCode || (fields[index].empty() && column != kF))
            continue;
        if (!current) {
            if (fields[index].empty())
                continue;
            return fields.Error(
                index, "is an input of JGJ 94-2008, but the row's code is 94", error);
        }
        if (!ParseCurrentCodeField(fields, index, column, parsed, error))
            return false;
    }
    if (current && !fields.Find(kF)) {
        error = "a row of code 2008 needs the column's force, but the header has no column \"F\"";
        return false;
    }
    return true;
}

} // namespace

bool ReadBatchHeader(
    std::span<const std::string_view> names, bool bars, BatchColumns& columns, std::string& error)
{
    BatchColumns read;
    AppendJoined(read.header, names);
    read.moreResults = bars;
    if (names.size() < kLegacyFieldCount
        || !std::equal(kBatchInputColumns.begin(), kBatchInputColumns.end(), names.begin())) {
        error = "the header is " + QuotedText(read.header) + ", expected \""
            + std::string(kBatchInputHeader) + "\"";
        return false;
    }
    for (const std::string_view name : names.subspan(kLegacyFieldCount)) {
        const auto known = std::find(kCurrentCodeColumns.begin(), kCurrentCodeColumns.end(), name);
        const std::size_t column = static_cast<std::size_t>(known - kCurrentCodeColumns.begin());
        const bool again
            = std::find(read.extras.begin(), read.extras.end(), column) != read.extras.end();
        if (known == kCurrentCodeColumns.end() || again) {
            error = "the header's column " + QuotedText(name)
                + (again ? " appears twice" : " is not a batch column") + " (after "
                + std::string(kBatchInputHeader)
                + " may come any of code,F,Mx,My,steel,as, each once)";
            return false;
        }
        read.extras.push_back(column);
        read.moreResults = true;
    }
    columns = std::move(read);
    return true;
}

bool ParseBatchFields(std::span<const std::string_view> row, const BatchColumns& columns,
    DesignCase& designCase, std::string& error)
{
    RowFields fields(columns);
    if (!fields.Take(row, error))
        return false;
    DesignCase parsed;
    if (!ParseEdition(fields, parsed.edition, error) || !ParseLegacyFields(fields, parsed, error)
        || !ParseCurrentCodeFields(fields, columns, parsed, error))
        return false;
    if (parsed.edition == CodeEdition::Jgj94_2008) {
        // What only the whole case shows, such as a moment Mx on the two-pile cap.
        if (const std::optional<std::string> problem = FindInputProblem(parsed)) {
            error = *problem;
            return false;
        }
    }
    designCase = parsed;
    return true;
}

bool ParseBatchRow(
    std::string_view row, const BatchColumns& columns, DesignCase& designCase, std::string& error)
{
    CsvFields fields;
    return fields.Split(row, error)
        && ParseBatchFields(fields.Fields(), columns, designCase, error);
}

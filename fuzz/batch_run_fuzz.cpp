// The whole of kelmora-calc batch over arbitrary bytes after the header line: every
// non-empty CSV record gives exactly one result row (its fields without their quotes, then
// six results) or one message, the exit status says whether any row was left out, and a row
// that was read holds a cap form, a grade and six finite positive numbers. The same bytes
// after the header with the current code's columns: one row or one message per record, each
// row its fields with the thirteen results, and a current-code row one the engine takes.
#include "cli/batch.h"
#include "cli/batch_row.h"
#include "cli/csv_reader.h"
#include "document/input_check.h"
#include "engine/jgj94_94/design.h"
#include "fuzz_check.h"
#include "reference_csv.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

//! The non-empty records of the data after the header, as the batch sees them.
std::vector<ReferenceRecord> DataRows(std::string_view data)
{
    std::vector<ReferenceRecord> rows;
    for (ReferenceRecord& record : ReferenceRecords(data, false)) {
        if (!record.text.empty())
            rows.push_back(std::move(record));
    }
    return rows;
}

//! The row's fields as views, for the batch's row reader.
std::vector<std::string_view> FieldViews(const ReferenceRecord& row)
{
    return std::vector<std::string_view>(row.fields.begin(), row.fields.end());
}

//! The fields joined by commas, as the batch writes a row it read.
std::string Joined(const ReferenceRecord& row)
{
    std::string text;
    AppendJoined(text, FieldViews(row));
    return text;
}

std::size_t CountLines(const std::string& text)
{
    std::size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

//! The result row the batch must write for a row it could read.
std::string ExpectedOutput(const ReferenceRecord& row, const DesignCase& designCase)
{
    FUZZ_CHECK(IsCapForm(designCase.capForm));
    FUZZ_CHECK(designCase.gradeIndex >= 0 && designCase.gradeIndex < kConcreteGradeCount);
    for (double value : { designCase.d, designCase.spacingRatio, designCase.edgeRatio, designCase.b,
             designCase.h, designCase.R })
        FUZZ_CHECK(std::isfinite(value) && value > 0);
    const DesignResult result = CalculateDesign(designCase);
    for (double value : { result.h0Corner, result.h0Column, result.h0Shear, result.h0Selected,
             result.Asx, result.Asy })
        FUZZ_CHECK(!std::isinf(value));
    std::string line = Joined(row);
    AppendResultFields(line, result);
    return line + '\n';
}

constexpr std::string_view kCurrentCodeHeader
    = "pile,form,grade,d,D_ratio,c_ratio,b,h,R,code,F,Mx,My,steel,as";

std::size_t CountCommas(std::string_view text)
{
    std::size_t commas = 0;
    for (char c : text)
        commas += c == ',';
    return commas;
}

//! The batch of data after the header with the current code's columns.
void CheckCurrentCodeBatch(std::string_view data)
{
    std::istringstream in(std::string(kCurrentCodeHeader) + "\n" + std::string(data));
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunBatch({ in, "<fuzz>", out, "<out>", err }, nullptr, 1);
    BatchColumns columns;
    std::string error;
    CsvFields header;
    FUZZ_CHECK(header.Split(kCurrentCodeHeader, error));
    FUZZ_CHECK(ReadBatchHeader(header.Fields(), false, columns, error));
    const std::string output = out.str();
    std::istringstream lines(output);
    std::string line;
    FUZZ_CHECK(std::getline(lines, line));
    FUZZ_CHECK(line
        == std::string(kCurrentCodeHeader) + std::string(kBatchResultHeader)
            + std::string(kBatchMoreResultsHeader));
    std::size_t leftOut = 0;
    for (const ReferenceRecord& row : DataRows(data)) {
        DesignCase designCase;
        if (!row.split || !ParseBatchFields(FieldViews(row), columns, designCase, error)) {
            FUZZ_CHECK(!ParseBatchRow(row.text, columns, designCase, error));
            FUZZ_CHECK(!error.empty());
            ++leftOut;
            continue;
        }
        FUZZ_CHECK(!FindInputProblem(designCase).has_value());
        if (designCase.edition != CodeEdition::Jgj94_2008)
            ExpectedOutput(row, designCase);
        FUZZ_CHECK(std::getline(lines, line));
        const std::string joined = Joined(row);
        FUZZ_CHECK(line.starts_with(joined + ","));
        FUZZ_CHECK(CountCommas(line) == CountCommas(joined) + 13);
    }
    FUZZ_CHECK(!std::getline(lines, line));
    FUZZ_CHECK(CountLines(err.str()) == leftOut);
    FUZZ_CHECK(status == (leftOut == 0 ? 0 : 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string_view data(reinterpret_cast<const char*>(bytes), size);
    CheckCurrentCodeBatch(data);
    std::istringstream in(std::string(kBatchInputHeader) + "\n" + std::string(data));
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunBatch({ in, "<fuzz>", out, "<out>", err }, nullptr, 1);

    std::string expected = std::string(kBatchInputHeader) + std::string(kBatchResultHeader) + "\n";
    std::size_t leftOut = 0;
    for (const ReferenceRecord& row : DataRows(data)) {
        DesignCase designCase;
        std::string error;
        if (ParseCaseRow(row.text, designCase, error)) {
            FUZZ_CHECK(row.split);
            expected += ExpectedOutput(row, designCase);
        } else {
            FUZZ_CHECK(!error.empty());
            ++leftOut;
        }
    }
    FUZZ_CHECK(out.str() == expected);
    FUZZ_CHECK(CountLines(err.str()) == leftOut);
    FUZZ_CHECK(status == (leftOut == 0 ? 0 : 1));
    return 0;
}

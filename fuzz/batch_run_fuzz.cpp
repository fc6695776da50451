// The whole of kelmora-calc batch over arbitrary bytes after the header line: every
// non-empty line gives exactly one result row (the line echoed, then six results) or one
// message, the exit status says whether any row was left out, and a row that was read holds
// a cap form, a grade and six finite positive numbers.
#include "cli/batch.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

//! The lines of text as the batch sees them: split at "\n", one "\r" before it dropped,
//! empty lines skipped.
std::vector<std::string_view> DataRows(std::string_view text)
{
    std::vector<std::string_view> rows;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view row = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (row.ends_with('\r'))
            row.remove_suffix(1);
        if (!row.empty())
            rows.push_back(row);
    }
    return rows;
}

std::size_t CountLines(const std::string& text)
{
    std::size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

//! The result row the batch must write for a row it could read.
std::string ExpectedOutput(std::string_view row, const DesignCase& designCase)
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
    std::string line(row);
    AppendResultFields(line, result);
    return line + '\n';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string_view data(reinterpret_cast<const char*>(bytes), size);
    std::istringstream in(std::string(kBatchInputHeader) + "\n" + std::string(data));
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunBatch({ in, "<fuzz>", out, "<out>", err }, nullptr, 1);

    std::string expected = std::string(kBatchInputHeader) + std::string(kBatchResultHeader) + "\n";
    std::size_t leftOut = 0;
    for (std::string_view row : DataRows(data)) {
        DesignCase designCase;
        std::string error;
        if (ParseCaseRow(row, designCase, error)) {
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

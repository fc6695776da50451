// The CSV reader of kelmora-calc batch over arbitrary bytes: the records come out as a plain
// reading of the bytes gives them (whatever the longest record taken), and a data row is read
// exactly when a plain reading of its nine fields with the C library finds a pile kind, a cap
// form, a grade and six finite positive numbers, with the same values, that make a cap one can
// build (piles that do not overlap, within the cap).
#include "cli/batch.h"
#include "cli/csv_reader.h"
#include "engine/cap_limits.h"
#include "fuzz_check.h"
#include "reference_csv.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

locale_t CLocale()
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t {});
    return cLocale;
}

//! A decimal number as strtod reads it in the C locale, all of the text, no sign '+', no
//! leading space, no hexadecimal, finite and above zero; a subnormal value counts, one that
//! underflows to zero does not.
bool ReferenceNumber(std::string_view text, double& value)
{
    if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0])))
        return false;
    const std::string copy(text);
    if (copy.find_first_of("xX") != std::string::npos || copy.find('\0') != std::string::npos)
        return false;
    char* end = nullptr;
    errno = 0;
    value = strtod_l(copy.c_str(), &end, CLocale());
    const bool outOfRange = errno == ERANGE && (value == 0 || std::isinf(value));
    return end == copy.c_str() + copy.size() && !outOfRange && std::isfinite(value) && value > 0;
}

bool ReferenceForm(std::string_view text, int& form)
{
    const std::string copy(text);
    if (copy.empty() || copy.find_first_not_of("-0123456789") != std::string::npos
        || copy.find('-', 1) != std::string::npos)
        return false;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(copy.c_str(), &end, 10);
    if (end != copy.c_str() + copy.size() || errno == ERANGE || !IsCapForm(static_cast<int>(value)))
        return false;
    form = static_cast<int>(value);
    return value == form;
}

int ReferenceGrade(std::string_view name)
{
    for (int row = 0; row < kConcreteGradeCount; ++row) {
        if (name == std::string_view(kConcreteGrades[row].name))
            return row;
    }
    return -1;
}

//! The row read field by field with the C library; false where it is not a design case.
bool ReferenceCase(const ReferenceRecord& row, DesignCase& c)
{
    const std::vector<std::string>& fields = row.fields;
    if (!row.split || fields.size() != 9 || (fields[0] != "round" && fields[0] != "square"))
        return false;
    c.pileKind = fields[0] == "round" ? PileKind::Round : PileKind::Square;
    c.gradeIndex = ReferenceGrade(fields[2]);
    return ReferenceForm(fields[1], c.capForm) && c.gradeIndex >= 0
        && ReferenceNumber(fields[3], c.d) && ReferenceNumber(fields[4], c.spacingRatio)
        && ReferenceNumber(fields[5], c.edgeRatio) && ReferenceNumber(fields[6], c.b)
        && ReferenceNumber(fields[7], c.h) && ReferenceNumber(fields[8], c.R)
        && c.spacingRatio >= kLeastSpacingRatio && c.edgeRatio >= kLeastEdgeRatio;
}

void CheckRow(const ReferenceRecord& row)
{
    DesignCase parsed;
    std::string error;
    const bool read = ParseCaseRow(row.text, parsed, error);
    DesignCase reference;
    const bool referenceRead = ReferenceCase(row, reference);
    FUZZ_CHECK(read == referenceRead);
    if (!read) {
        FUZZ_CHECK(!error.empty());
        return;
    }
    // Exact, signed zeros included: both read the same decimal text.
    FUZZ_CHECK(std::memcmp(&parsed.d, &reference.d, sizeof(double) * 6) == 0);
    FUZZ_CHECK(parsed.pileKind == reference.pileKind && parsed.capForm == reference.capForm
        && parsed.gradeIndex == reference.gradeIndex);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte sets the longest line, so that short limits meet long lines.
    const std::size_t longestLine = bytes[0];
    const std::string_view data(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    std::istringstream in { std::string(data) };
    CsvReader reader(in, longestLine);

    const std::vector<ReferenceRecord> expected = ReferenceRecords(data, true);
    std::size_t count = 0;
    std::string_view record;
    while (reader.Next(record)) {
        FUZZ_CHECK(count < expected.size());
        const ReferenceRecord& reference = expected[count];
        FUZZ_CHECK(reader.LineNumber() == reference.firstLine);
        FUZZ_CHECK(reader.LastLineNumber() == reference.lastLine);
        const bool overlong = reference.text.size() > longestLine;
        FUZZ_CHECK(reader.Overlong() == overlong);
        FUZZ_CHECK(record == (overlong ? std::string_view() : reference.text));
        if (!overlong)
            CheckRow(reference);
        ++count;
    }
    FUZZ_CHECK(count == expected.size());
    FUZZ_CHECK(!reader.ReadFailed());
    return 0;
}

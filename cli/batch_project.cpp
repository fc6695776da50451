#include "cli/batch_project.h"

#include "cli/batch.h"
#include "cli/batch_row.h"
#include "cli/line_reader.h"
#include "cli/message_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::array<std::string_view, 9> kCaseColumns
    = { "pile", "form", "grade", "d", "D_ratio", "c_ratio", "b", "h", "R" };
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

//! The fields of one CSV line: separated by commas, each may be quoted with "" for a quote.
bool SplitCsv(std::string_view line, std::vector<std::string>& fields, std::string& error)
{
    fields.clear();
    std::size_t at = 0;
    for (;;) {
        std::string field;
        if (at < line.size() && line[at] == '"') {
            for (++at;; ++at) {
                if (at >= line.size()) {
                    error = "a quoted field does not end";
                    return false;
                }
                if (line[at] == '"' && (at + 1 >= line.size() || line[at + 1] != '"'))
                    break;
                field += line[at];
                at += line[at] == '"';
            }
            ++at;
            if (at < line.size() && line[at] != ',') {
                error = "text after a quoted field";
                return false;
            }
        } else {
            const std::size_t comma = std::min(line.find(',', at), line.size());
            field = line.substr(at, comma - at);
            at = comma;
        }
        fields.push_back(std::move(field));
        if (at >= line.size())
            return true;
        ++at; // the comma
    }
}

//! Where each case column and the name column stand in a row.
struct ColumnMap {
    std::array<std::size_t, 9> caseColumn {};
    std::optional<std::size_t> nameColumn;
    //! Where the current code's columns stand, in the header's order.
    std::vector<std::size_t> currentCodeColumn;
    //! The batch's layout of the nine columns and the current code's after them, in which
    //! the batch's row reader reads each row as the batch would.
    BatchColumns batch;
    std::size_t count = 0;
};

//! What a header may name, for its messages.
std::string ExpectedColumns()
{
    std::string current;
    for (std::string_view name : kCurrentCodeColumns)
        current += (current.empty() ? "" : ",") + std::string(name);
    return " (expected " + std::string(kBatchInputHeader) + ", and optionally name and any of "
        + current + ")";
}

//! The current code's columns of the header, as the batch's row reader lays them out.
bool MapCurrentCodeColumns(
    const std::vector<std::string>& names, ColumnMap& map, std::string& error)
{
    std::string header(kBatchInputHeader);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (std::find(kCurrentCodeColumns.begin(), kCurrentCodeColumns.end(), names[i])
            == kCurrentCodeColumns.end())
            continue;
        header += "," + names[i];
        map.currentCodeColumn.push_back(i);
    }
    return ReadBatchHeader(header, false, map.batch, error);
}

bool MapHeader(std::string_view header, ColumnMap& map, std::string& error)
{
    if (header.starts_with(kByteOrderMark))
        header.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> names;
    if (!SplitCsv(header, names, error))
        return false;
    map.count = names.size();
    std::array<bool, 9> found {};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto known = std::find(kCaseColumns.begin(), kCaseColumns.end(), names[i]);
        const bool isName = names[i] == kBatchNameColumn;
        const bool again = isName ? map.nameColumn.has_value()
                                  : known != kCaseColumns.end()
                && found[static_cast<std::size_t>(known - kCaseColumns.begin())];
        const bool currentCode
            = std::find(kCurrentCodeColumns.begin(), kCurrentCodeColumns.end(), names[i])
            != kCurrentCodeColumns.end();
        if (currentCode
            && std::find(names.begin(), names.begin() + i, names[i]) == names.begin() + i)
            continue; // placed by MapCurrentCodeColumns
        if ((known == kCaseColumns.end() && !isName) || again || currentCode) {
            error = "the header's column " + QuotedText(names[i])
                + (again || currentCode ? " appears twice" : " is not a batch column")
                + ExpectedColumns();
            return false;
        }
        if (isName) {
            map.nameColumn = i;
        } else {
            const std::size_t index = static_cast<std::size_t>(known - kCaseColumns.begin());
            found[index] = true;
            map.caseColumn[index] = i;
        }
    }
    for (std::size_t index = 0; index < found.size(); ++index) {
        if (!found[index]) {
            error = "the header has no column \"" + std::string(kCaseColumns[index]) + "\""
                + ExpectedColumns();
            return false;
        }
    }
    return MapCurrentCodeColumns(names, map, error);
}

//! One data row as a cap; number is its position among the data rows, for a default name.
bool ReadCapRow(std::string_view line, const ColumnMap& map, std::size_t number, ProjectCap& cap,
    std::string& error)
{
    std::vector<std::string> fields;
    if (!SplitCsv(line, fields, error))
        return false;
    if (fields.size() != map.count) {
        error = std::to_string(fields.size()) + " fields where the header has "
            + std::to_string(map.count);
        return false;
    }
    // The case columns in the batch's order, for the batch's own row reader and its messages.
    std::string row;
    for (std::size_t index = 0; index < kCaseColumns.size(); ++index)
        row += (index == 0 ? "" : ",") + fields[map.caseColumn[index]];
    for (std::size_t column : map.currentCodeColumn)
        row += "," + fields[column];
    if (!ParseBatchRow(row, map.batch, cap.designCase, error))
        return false;
    cap.name = map.nameColumn ? fields[*map.nameColumn] : "";
    if (cap.name.empty())
        cap.name = "CT-" + std::to_string(number);
    if (const std::optional<std::string> problem = FindCapNameProblem(cap.name)) {
        error = "field \"name\": " + QuotedText(cap.name) + " is not a usable cap name";
        return false;
    }
    return true;
}

} // namespace

bool ReadBatchProject(std::istream& in, std::string_view inputName, Project& project,
    std::vector<std::string>& messages)
{
    LineReader reader(in);
    std::string_view line;
    const std::string where = PrintableText(inputName) + ":";
    ColumnMap map;
    std::string error;
    if (!reader.Next(line) || !MapHeader(line, map, error)) {
        messages.push_back(where + "1: " + (error.empty() ? "no header line" : error));
        return false;
    }
    Project read;
    while (reader.Next(line)) {
        const std::string at = where + std::to_string(reader.LineNumber()) + ": ";
        if (reader.Overlong()) {
            messages.push_back(
                at + "the line is longer than " + std::to_string(reader.LongestLine()) + " bytes");
            continue;
        }
        if (line.empty())
            continue;
        ProjectCap cap;
        if (ReadCapRow(line, map, read.caps.size() + 1, cap, error))
            read.caps.push_back(std::move(cap));
        else
            messages.push_back(at + error);
    }
    if (reader.ReadFailed())
        messages.push_back(where + " reading failed");
    if (!messages.empty())
        return false;
    project = std::move(read);
    return true;
}

#include "cli/batch_project.h"

#include "cli/batch.h"
#include "cli/batch_row.h"
#include "cli/csv_reader.h"
#include "cli/message_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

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
    std::span<const std::string_view> names, ColumnMap& map, std::string& error)
{
    std::vector<std::string_view> header(kBatchInputColumns.begin(), kBatchInputColumns.end());
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (std::find(kCurrentCodeColumns.begin(), kCurrentCodeColumns.end(), names[i])
            == kCurrentCodeColumns.end())
            continue;
        header.push_back(names[i]);
        map.currentCodeColumn.push_back(i);
    }
    return ReadBatchHeader(header, false, map.batch, error);
}

bool MapHeader(std::string_view header, ColumnMap& map, std::string& error)
{
    CsvFields split;
    if (!split.Split(header, error))
        return false;
    const std::vector<std::string_view>& names = split.Fields();
    map.count = names.size();
    std::array<bool, 9> found {};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto known
            = std::find(kBatchInputColumns.begin(), kBatchInputColumns.end(), names[i]);
        const bool isName = names[i] == kBatchNameColumn;
        const bool again = isName ? map.nameColumn.has_value()
                                  : known != kBatchInputColumns.end()
                && found[static_cast<std::size_t>(known - kBatchInputColumns.begin())];
        const bool currentCode
            = std::find(kCurrentCodeColumns.begin(), kCurrentCodeColumns.end(), names[i])
            != kCurrentCodeColumns.end();
        if (currentCode
            && std::find(names.begin(), names.begin() + i, names[i]) == names.begin() + i)
            continue; // placed by MapCurrentCodeColumns
        if ((known == kBatchInputColumns.end() && !isName) || again || currentCode) {
            error = "the header's column " + QuotedText(names[i])
                + (again || currentCode ? " appears twice" : " is not a batch column")
                + ExpectedColumns();
            return false;
        }
        if (isName) {
            map.nameColumn = i;
        } else {
            const std::size_t index = static_cast<std::size_t>(known - kBatchInputColumns.begin());
            found[index] = true;
            map.caseColumn[index] = i;
        }
    }
    for (std::size_t index = 0; index < found.size(); ++index) {
        if (!found[index]) {
            error = "the header has no column \"" + std::string(kBatchInputColumns[index]) + "\""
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
    CsvFields split;
    if (!split.Split(line, error))
        return false;
    const std::vector<std::string_view>& fields = split.Fields();
    if (fields.size() != map.count) {
        error = std::to_string(fields.size()) + " fields where the header has "
            + std::to_string(map.count);
        return false;
    }
    // The case columns in the batch's order, for the batch's own row reader and its messages.
    std::vector<std::string_view> row;
    for (std::size_t index = 0; index < kBatchInputColumns.size(); ++index)
        row.push_back(fields[map.caseColumn[index]]);
    for (std::size_t column : map.currentCodeColumn)
        row.push_back(fields[column]);
    if (!ParseBatchFields(row, map.batch, cap.designCase, error))
        return false;
    cap.name = map.nameColumn ? std::string(fields[*map.nameColumn]) : "";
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
    CsvReader reader(in);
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
            messages.push_back(at + reader.OverlongMessage());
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

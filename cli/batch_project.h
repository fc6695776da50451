// A batch CSV turned into a project: one cap per row, named from an optional name column.
#pragma once

#include "document/project.h"

#include <istream>
#include <string>
#include <string_view>
#include <vector>

//! The column that names a cap; the others are the batch's input columns, in any order.
inline constexpr std::string_view kBatchNameColumn = "name";

//! Reads a CSV whose header holds the batch's nine input columns (kBatchInputHeader's
//! names, in any order) and optionally a name column, read as the batch reads its CSV
//! (CsvReader: any field may be quoted, "CT-1, A轴" with "" for a quote inside, and a byte
//! order mark and CR LF line ends are taken). Each data row becomes a cap
//! with its case, count 1; a row without a name, or all rows without a name column, take
//! "CT-" and the row's number among the data rows. Every unreadable row is named in
//! messages ("IN.csv:3: field \"d\": ..."); the project is set only when every row was
//! read.
bool ReadBatchProject(std::istream& in, std::string_view inputName, Project& project,
    std::vector<std::string>& messages);

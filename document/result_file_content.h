// What an existing results file holds, read before New empties it and when Open continues it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct ResultFileContent {
    bool exists = false; //!< a file of that name exists (of any kind)
    int rows = 0; //!< result rows: lines that begin with the row's pile-kind word
    //! Nothing would be lost by emptying it: missing, empty, only the header, or not a
    //! regular file (a device or a pipe, which holds no rows to lose).
    bool nothingToLose = true;
};

//! Reads the file at path without opening pipes or devices; a regular file that cannot be
//! read counts as one with something to lose.
ResultFileContent ReadResultFileContent(const std::string& path);

//! Whether rows appended to a regular file of size bytes need the header above them first:
//! only an empty file does (new, or left so by a program stopped between creating it and
//! writing its header); any other is continued after its last byte, whatever it holds.
bool NeedsHeaderBeforeRows(std::uintmax_t size);

//! Whether a line of a results file (its GBK bytes, without the line end) is a result row:
//! it begins with the row's pile-kind word.
bool IsResultRowLine(std::string_view gbkLine);

//! The result rows among the lines of a whole file's bytes, counted as IsResultRowLine does.
int CountResultRows(std::string_view fileBytes);

// What an existing results file holds, read before New empties it and when Open continues it.
#pragma once

#include <string>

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

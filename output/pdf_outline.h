// Bookmarks (the outline a PDF viewer shows beside the pages) added to a finished PDF file.
// Qt's PDF writer has no outline of its own; qpdf's library adds one to what it wrote.
#pragma once

#include <string>
#include <vector>

//! One bookmark: its title (UTF-8), the page it opens [0-based], and those under it.
struct PdfOutlineItem {
    std::string title;
    int page = 0;
    std::vector<PdfOutlineItem> children;
};

//! Reads the PDF file at input, adds the items as its outline (shown when the file opens,
//! the items with children expanded) and writes the whole file to output. A page past the
//! end is taken as the last. False with the reason in error when input cannot be read as a
//! PDF or output cannot be written.
bool AddPdfOutline(const std::string& input, const std::string& output,
    const std::vector<PdfOutlineItem>& items, std::string& error);

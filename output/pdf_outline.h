// Bookmarks (the outline a PDF viewer shows beside the pages) added to a PDF as it is being
// written. Qt's PDF writer has no outline of its own; it is appended to the finished file as
// an incremental update, so that nothing of the pages is read back or rewritten.
#pragma once

#include <string>
#include <vector>

class ReplacingFile;

//! One bookmark: its title (UTF-8), the page it opens [0-based], and those under it.
struct PdfOutlineItem {
    std::string title;
    int page = 0;
    std::vector<PdfOutlineItem> children;
};

//! Appends items as the outline (shown when the file opens, the items with children
//! expanded) to the complete PDF written so far to file, as Qt's PDF writer ends it: one
//! cross-reference table, every page straight under the one page tree node. What is
//! appended is an incremental update: the catalog again, now naming the outline, the
//! outline's items, their cross-reference section and a trailer that points back to the
//! first. Only the file's trailer, its catalog and its page tree are read back. A page past
//! the end is taken as the last. False with the reason in error when the file's end cannot
//! be read as such a PDF; a write that failed, before or now, is the file's to report when
//! it is committed.
bool AppendPdfOutline(
    ReplacingFile& file, const std::vector<PdfOutlineItem>& items, std::string& error);

#include "output/pdf_outline.h"

#include "document/file_io.h"

#include <QString>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

//! The end of a PDF holds its trailer, the offset of its cross-reference table and the
//! end-of-file marker: Qt's take a few hundred bytes.
constexpr std::size_t kTailBytes = 4096;
constexpr const char* kUnreadable = "PDF 文件的结尾无法读取";
//! An object read back is read in pieces of this size until its "endobj"; a page tree of
//! 100,000 pages is about 1.2 MB.
constexpr std::size_t kObjectChunk = 65536;
constexpr std::size_t kLargestObject = std::size_t { 64 } << 20;
//! A cross-reference entry is 20 bytes: "nnnnnnnnnn ggggg n\r\n" (or " \n" at its end).
constexpr std::size_t kEntryBytes = 20;

bool IsSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

std::string_view SkipSpaces(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    return text.substr(at);
}

//! The unsigned number at the start of text (after white space), and text after it.
std::optional<std::uint64_t> ReadNumber(std::string_view& text)
{
    text = SkipSpaces(text);
    std::uint64_t value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end == text.data())
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

//! An indirect reference "n 0 R" at the start of text: n, and text after it.
std::optional<std::uint64_t> ReadReference(std::string_view& text)
{
    const std::optional<std::uint64_t> number = ReadNumber(text);
    const std::optional<std::uint64_t> generation = ReadNumber(text);
    text = SkipSpaces(text);
    if (!number || generation != 0 || text.empty() || text.front() != 'R')
        return std::nullopt;
    text.remove_prefix(1);
    return number;
}

//! The value of key ("/Root") in the dictionary text as an indirect reference.
std::optional<std::uint64_t> ReferenceOf(std::string_view dictionary, std::string_view key)
{
    const std::size_t at = dictionary.find(key);
    if (at == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = dictionary.substr(at + key.size());
    return ReadReference(rest);
}

//! What the outline needs of the PDF written so far.
struct PdfEnd {
    std::uint64_t crossReference = 0; //!< offset of its cross-reference table
    std::uint64_t size = 0; //!< its objects' count, the trailer's /Size
    std::uint64_t root = 0; //!< the catalog's object
    std::optional<std::uint64_t> info; //!< the document information's object
};

//! Reads what the PDF's last lines say: "trailer << … >> startxref n %%EOF".
bool ReadPdfEnd(ReplacingFile& file, PdfEnd& end)
{
    const std::uint64_t size = file.Size();
    const std::uint64_t from = size > kTailBytes ? size - kTailBytes : 0;
    std::string tail;
    if (!file.ReadBack(from, static_cast<std::size_t>(size - from), tail))
        return false;
    const std::size_t startxref = tail.rfind("startxref");
    const std::size_t trailer = tail.rfind("trailer", startxref);
    if (startxref == std::string::npos || trailer == std::string::npos
        || tail.find("%%EOF", startxref) == std::string::npos)
        return false;
    std::string_view afterStart = std::string_view(tail).substr(startxref + 9);
    const std::optional<std::uint64_t> crossReference = ReadNumber(afterStart);
    const std::string_view dictionary = std::string_view(tail).substr(trailer, startxref - trailer);
    const std::size_t sizeKey = dictionary.find("/Size");
    std::string_view afterSize
        = dictionary.substr(sizeKey == std::string_view::npos ? dictionary.size() : sizeKey + 5);
    const std::optional<std::uint64_t> count = ReadNumber(afterSize);
    const std::optional<std::uint64_t> root = ReferenceOf(dictionary, "/Root");
    if (!crossReference || !count || !root || *crossReference >= size)
        return false;
    end = { *crossReference, *count, *root, ReferenceOf(dictionary, "/Info") };
    return true;
}

//! The offset of object number in the cross-reference table at end.crossReference, a
//! single section from object 0 as Qt writes it.
std::optional<std::uint64_t> ObjectOffset(
    ReplacingFile& file, const PdfEnd& end, std::uint64_t number)
{
    std::string head;
    if (number >= end.size || !file.ReadBack(end.crossReference, 64, head))
        return std::nullopt;
    std::string_view text(head);
    if (!text.starts_with("xref"))
        return std::nullopt;
    text.remove_prefix(4);
    const std::optional<std::uint64_t> first = ReadNumber(text);
    const std::optional<std::uint64_t> count = ReadNumber(text);
    if (first != 0 || count != end.size)
        return std::nullopt;
    // The entries start on the line after the section's header.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\r'))
        text.remove_prefix(1);
    if (text.empty() || text.front() != '\n')
        return std::nullopt;
    const std::uint64_t entries = end.crossReference + (head.size() - text.size()) + 1;
    std::string entry;
    if (!file.ReadBack(entries + number * kEntryBytes, kEntryBytes, entry)
        || entry.size() != kEntryBytes || entry[17] != 'n')
        return std::nullopt;
    std::string_view digits(entry);
    return ReadNumber(digits);
}

//! The dictionary of object number ("<< … >>" and what it holds), read from its offset up
//! to its "endobj".
std::optional<std::string> ReadDictionary(
    ReplacingFile& file, const PdfEnd& end, std::uint64_t number)
{
    const std::optional<std::uint64_t> offset = ObjectOffset(file, end, number);
    if (!offset)
        return std::nullopt;
    std::string object, piece;
    std::size_t endobj = std::string::npos;
    while (endobj == std::string::npos && object.size() < kLargestObject) {
        if (!file.ReadBack(*offset + object.size(), kObjectChunk, piece) || piece.empty())
            return std::nullopt;
        const std::size_t searchFrom = object.size() > 6 ? object.size() - 6 : 0;
        object += piece;
        endobj = object.find("endobj", searchFrom);
    }
    std::string_view text(object);
    const std::optional<std::uint64_t> objectNumber = ReadNumber(text);
    const std::optional<std::uint64_t> generation = ReadNumber(text);
    const std::size_t open = object.find("<<");
    const std::size_t close = object.rfind(">>", endobj);
    if (objectNumber != number || generation != 0 || !SkipSpaces(text).starts_with("obj")
        || open == std::string::npos || close == std::string::npos || close < open)
        return std::nullopt;
    return object.substr(open, close + 2 - open);
}

//! The page objects listed in the page tree node's /Kids, in order.
std::vector<std::uint64_t> Kids(std::string_view pages)
{
    std::vector<std::uint64_t> kids;
    const std::size_t key = pages.find("/Kids");
    if (key == std::string_view::npos)
        return kids;
    std::string_view list = SkipSpaces(pages.substr(key + 5));
    if (list.empty() || list.front() != '[')
        return kids;
    list.remove_prefix(1);
    while (!SkipSpaces(list).starts_with("]")) {
        const std::optional<std::uint64_t> kid = ReadReference(list);
        if (!kid)
            return {};
        kids.push_back(*kid);
    }
    return kids;
}

//! A text string of any characters: UTF-16BE with its byte-order mark, in hexadecimal.
std::string TextString(const std::string& utf8)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text = "<FEFF";
    for (const QChar unit : QString::fromStdString(utf8)) {
        for (int shift : { 12, 8, 4, 0 })
            text += kHex[(unit.unicode() >> shift) & 0xF];
    }
    return text + ">";
}

//! An outline's dictionary as it is written: the outline's own (item null) or an item's,
//! with the object numbers it links to (0 for none).
struct OutlineNode {
    const PdfOutlineItem* item = nullptr;
    std::uint64_t number = 0;
    std::uint64_t parent = 0, previous = 0, next = 0, first = 0, last = 0;
    int shown = 0; //!< the items under it that show with every item open, its /Count
};

//! Adds the nodes of items under nodes[parent], numbered from number on, depth first; the
//! items under it that show with every item open.
int AddNodes(const std::vector<PdfOutlineItem>& items, std::size_t parent, std::uint64_t& number,
    std::vector<OutlineNode>& nodes)
{
    int shown = 0;
    std::optional<std::size_t> previous;
    for (const PdfOutlineItem& item : items) {
        const std::size_t index = nodes.size();
        nodes.push_back({ &item, number++, nodes[parent].number });
        if (previous) {
            nodes[*previous].next = nodes[index].number;
            nodes[index].previous = nodes[*previous].number;
        } else {
            nodes[parent].first = nodes[index].number;
        }
        nodes[parent].last = nodes[index].number;
        nodes[index].shown = AddNodes(item.children, index, number, nodes);
        shown += 1 + nodes[index].shown;
        previous = index;
    }
    return shown;
}

std::string Reference(std::uint64_t number)
{
    return std::to_string(number) + " 0 R";
}

//! The dictionary of node: the outline's, or an item's opening its page of pages.
std::string NodeDictionary(const OutlineNode& node, const std::vector<std::uint64_t>& pages)
{
    std::string text = "<<";
    if (node.item == nullptr) {
        text += " /Type /Outlines";
    } else {
        const std::size_t page = static_cast<std::size_t>(
            std::clamp(node.item->page, 0, static_cast<int>(pages.size()) - 1));
        text += " /Title " + TextString(node.item->title) + " /Parent " + Reference(node.parent)
            + " /Dest [ " + Reference(pages[page]) + " /Fit ]";
        if (node.previous != 0)
            text += " /Prev " + Reference(node.previous);
        if (node.next != 0)
            text += " /Next " + Reference(node.next);
    }
    if (node.first != 0)
        text += " /First " + Reference(node.first) + " /Last " + Reference(node.last);
    if (node.item == nullptr || node.first != 0)
        text += " /Count " + std::to_string(node.shown);
    return text + " >>";
}

//! "nnnnnnnnnn 00000 n \n", the cross-reference entry of an object at offset.
std::string Entry(std::uint64_t offset)
{
    std::string digits = std::to_string(offset);
    return std::string(10 - std::min<std::size_t>(10, digits.size()), '0') + digits + " 00000 n \n";
}

//! Writes object number with its text and keeps its offset.
void WriteObject(ReplacingFile& file, std::uint64_t number, const std::string& text,
    std::vector<std::uint64_t>& offsets)
{
    offsets.push_back(file.Size());
    file.Write(std::to_string(number) + " 0 obj\n" + text + "\nendobj\n");
}

//! The catalog again, naming the outline and opening the file with it shown.
std::optional<std::string> CatalogWithOutline(std::string_view catalog, std::uint64_t outline)
{
    if (catalog.find("/Outlines") != std::string_view::npos
        || catalog.find("/PageMode") != std::string_view::npos)
        return std::nullopt;
    catalog.remove_suffix(2); // its closing ">>"
    return std::string(catalog) + "/Outlines " + Reference(outline) + " /PageMode /UseOutlines >>";
}

//! Appends the update: the catalog again, the outline's dictionaries (numbered from
//! end.size on), their cross-reference section and the trailer that points back to end's.
void WriteUpdate(ReplacingFile& file, const PdfEnd& end, const std::string& catalog,
    const std::vector<OutlineNode>& nodes, const std::vector<std::uint64_t>& pages)
{
    // The update starts on a line of its own after the old "%%EOF".
    file.Write("\n");
    std::vector<std::uint64_t> offsets;
    WriteObject(file, end.root, catalog, offsets);
    for (const OutlineNode& node : nodes)
        WriteObject(file, node.number, NodeDictionary(node, pages), offsets);
    const std::uint64_t crossReference = file.Size();
    std::string table = "xref\n" + std::to_string(end.root) + " 1\n" + Entry(offsets[0])
        + std::to_string(end.size) + " " + std::to_string(nodes.size()) + "\n";
    for (std::size_t i = 1; i < offsets.size(); ++i)
        table += Entry(offsets[i]);
    table += "trailer\n<< /Size " + std::to_string(end.size + nodes.size()) + " /Root "
        + Reference(end.root);
    if (end.info)
        table += " /Info " + Reference(*end.info);
    table += " /Prev " + std::to_string(end.crossReference) + " >>\nstartxref\n"
        + std::to_string(crossReference) + "\n%%EOF\n";
    file.Write(table);
}

} // namespace

bool AppendPdfOutline(
    ReplacingFile& file, const std::vector<PdfOutlineItem>& items, std::string& error)
{
    // A write that failed (the last buffered piece is written at the first reading back) is
    // the file's failure, which committing it reports with its reason.
    const auto unreadable = [&file, &error](const char* reason) {
        if (file.Failed())
            return true;
        error = reason;
        return false;
    };
    PdfEnd end;
    if (file.Failed() || !ReadPdfEnd(file, end))
        return unreadable(kUnreadable);
    const std::optional<std::string> catalog = ReadDictionary(file, end, end.root);
    const std::optional<std::uint64_t> tree
        = catalog ? ReferenceOf(*catalog, "/Pages") : std::nullopt;
    const std::optional<std::string> pageTree
        = tree ? ReadDictionary(file, end, *tree) : std::nullopt;
    if (!pageTree)
        return unreadable(kUnreadable);
    const std::vector<std::uint64_t> pages = Kids(*pageTree);
    if (pages.empty())
        return unreadable("PDF 文件没有页面");
    std::vector<OutlineNode> nodes { { nullptr, end.size } };
    std::uint64_t next = end.size + 1;
    nodes[0].shown = AddNodes(items, 0, next, nodes);
    const std::optional<std::string> newCatalog = CatalogWithOutline(*catalog, end.size);
    if (!newCatalog)
        return unreadable("PDF 文件已有书签");
    WriteUpdate(file, end, *newCatalog, nodes, pages);
    return true;
}

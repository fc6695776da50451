#include "output/pdf_outline.h"

#include <algorithm>
#include <exception>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace {

using Object = QPDFObjectHandle;

//! Adds items under parent, linked to each other; the number of items the viewer shows open
//! under parent (its /Count).
int AddItems(QPDF& pdf, Object parent, const std::vector<PdfOutlineItem>& items,
    const std::vector<QPDFPageObjectHelper>& pages)
{
    Object previous;
    int shown = 0;
    for (const PdfOutlineItem& item : items) {
        Object node = pdf.makeIndirectObject(Object::newDictionary());
        node.replaceKey("/Title", Object::newUnicodeString(item.title));
        node.replaceKey("/Parent", parent);
        const std::size_t page = static_cast<std::size_t>(
            std::clamp(item.page, 0, static_cast<int>(pages.size()) - 1));
        Object destination = Object::newArray();
        destination.appendItem(pages[page].getObjectHandle());
        destination.appendItem(Object::newName("/Fit"));
        node.replaceKey("/Dest", destination);
        if (previous.isInitialized()) {
            previous.replaceKey("/Next", node);
            node.replaceKey("/Prev", previous);
        } else {
            parent.replaceKey("/First", node);
        }
        parent.replaceKey("/Last", node);
        int open = 0;
        if (!item.children.empty()) {
            open = AddItems(pdf, node, item.children, pages);
            node.replaceKey("/Count", Object::newInteger(open));
        }
        shown += 1 + open;
        previous = node;
    }
    return shown;
}

} // namespace

bool AddPdfOutline(const std::string& input, const std::string& output,
    const std::vector<PdfOutlineItem>& items, std::string& error)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(input.c_str());
        const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        if (pages.empty()) {
            error = "PDF 文件没有页面";
            return false;
        }
        Object outlines = pdf.makeIndirectObject(Object::newDictionary());
        outlines.replaceKey("/Type", Object::newName("/Outlines"));
        outlines.replaceKey("/Count", Object::newInteger(AddItems(pdf, outlines, items, pages)));
        Object root = pdf.getRoot();
        root.replaceKey("/Outlines", outlines);
        root.replaceKey("/PageMode", Object::newName("/UseOutlines"));
        QPDFWriter writer(pdf, output.c_str());
        writer.write();
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

// kelmora-print: the print preview of the desktop program, with Qt's print support, which the
// program loads only when something is first printed.
#include "ui/framework/print_module.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

void PreviewPages(
    QWidget* parent, const QString& title, const PagesCallback& setUp, const PagesCallback& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
        [&paint](QPrinter* target) { paint(*target); });
    preview.exec();
}

constexpr PrintEntryPoints kEntryPoints {
    kPrintInterfaceVersion,
    KELMORA_VERSION,
    PreviewPages,
};

} // namespace

extern "C" __attribute__((visibility("default"))) const PrintEntryPoints* KelmoraPrintEntryPoints()
{
    return &kEntryPoints;
}

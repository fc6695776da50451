// The entry points of kelmora-print, the module that holds the desktop program's print
// preview and with it Qt's print support. The program opens it (dlopen) the first time
// something is printed, so that no start of the program loads print support. Both sides
// compile this header; a module of another build is refused by its versions before any entry
// point is called.
#pragma once

#include <functional>

class QPagedPaintDevice;
class QString;
class QWidget;

//! Raised whenever an entry point is added, removed or changes its arguments.
inline constexpr int kPrintInterfaceVersion = 1;

//! The name under which the module exports KelmoraPrintEntryPoints.
inline constexpr char kPrintEntrySymbol[] = "KelmoraPrintEntryPoints";

//! Sets up or paints the pages of a printer (a QPrinter, seen as the paged device it is).
using PagesCallback = std::function<void(QPagedPaintDevice& pages)>;

struct PrintEntryPoints {
    int interfaceVersion; //!< kPrintInterfaceVersion of the module's build
    const char* kelmoraVersion; //!< KELMORA_VERSION of the module's build

    //! Shows the print preview, titled title, of a high-resolution printer that setUp sets
    //! up first (its page); paint paints its pages whenever the preview or the printer asks.
    //! Returns when the preview is closed.
    void (*previewPages)(QWidget* parent, const QString& title, const PagesCallback& setUp,
        const PagesCallback& paint);
};

//! The module's one exported function: its entry points, valid while it stays loaded.
extern "C" const PrintEntryPoints* KelmoraPrintEntryPoints();

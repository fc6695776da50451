// The print preview of pages the program paints, from the print module (kelmora-print),
// which is loaded the first time something is printed.
#pragma once

#include "ui/framework/print_module.h"

#include <QString>

class QWidget;

//! Shows the print preview titled title: a high-resolution printer set up by setUp, whose
//! pages paint paints whenever the preview or the printer asks; returns when it is closed.
//! False, with a message for the engineer in error, when the print module cannot be loaded
//! (nothing is shown then).
bool ShowPrintPreview(QWidget* parent, const QString& title, const PagesCallback& setUp,
    const PagesCallback& paint, QString& error);

//! Where the print module is, for a program that does not stand where it is installed (the
//! tests in the build tree); by default it is found from the program's own folder, as
//! installed and in the build tree.
void UsePrintModule(const QString& path);

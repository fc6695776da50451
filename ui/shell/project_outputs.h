// The project's outputs in the output menu: the schedule as PDF, the calculation book as PDF
// and in the print preview, and the drawing of every cap's plan as DXF.
#pragma once

#include "ui/shell/command_ids.h"

class CProjectDocument;
class QWidget;

class CProjectOutputs final : public CommandTarget {
public:
    //! parent: the window over which the dialogs and messages open.
    CProjectOutputs(const CProjectDocument& document, QWidget* parent);

    bool OnCommand(int id) override;

    void OnExportSchedulePdf();
    void OnExportBook();
    //! Shows the book in the print preview, which prints it.
    void OnPrintBook();
    void OnExportDxf();

private:
    //! False, after telling the engineer so, when the project has no cap yet.
    bool HasCaps() const;

    const CProjectDocument& m_document;
    QWidget* m_parent;
};

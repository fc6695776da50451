// The output menu: the calculation sheet of the last calculation as PDF and on paper, and the
// plan of the current design case as a drawing file.
#pragma once

#include "ui/shell/command_ids.h"

#include <QtGlobal>

class CKelmoraDoc;
class QWidget;

//! The message the sheet commands give before any calculation has been shown.
inline constexpr const char* kNoCalculationMessage
    = QT_TRANSLATE_NOOP("COutputCommands", "请先进行冲切、剪切、配筋计算。");

//! The default name of an exported calculation sheet, and its file type.
inline constexpr const char* kSheetFileName = "kelmora.pdf";
inline constexpr const char* kSheetFileFilter
    = QT_TRANSLATE_NOOP("COutputCommands", "PDF文件 (*.pdf)");
//! The default name of an exported plan; the dialog's file type changes its extension.
inline constexpr const char* kPlanFileName = "kelmora.png";

//! Carries the output menu's commands; it reads the document and changes nothing in it.
class COutputCommands final : public CommandTarget {
public:
    //! parent: the window over which the dialogs and messages open.
    COutputCommands(const CKelmoraDoc& document, QWidget* parent);

    bool OnCommand(int id) override;

    //! Writes the sheet of the last calculation to a PDF file chosen in a save dialog.
    void OnExportSheet();
    //! Shows the sheet of the last calculation in the print preview, which prints it.
    void OnPrintSheet();
    //! Writes the plan of the current case as PNG, SVG, PDF or DXF, after the dialog's type.
    void OnExportPlan();

private:
    //! False, after telling the engineer so, when no calculation has been shown yet.
    bool HasCalculation() const;

    const CKelmoraDoc& m_document;
    QWidget* m_parent;
};

// The results dialog of JGJ 94-2008 (dialog 135): every check at the selected depth, the
// pile reactions, the moments, the bar areas and bars, the cap thickness and the notes.
#pragma once

#include "ui/dialogs/result_depth_dlg.h"

class CBarTable;
class CCheckTable;
class QLabel;

//! Shows and edits one results record of the current code in place, as the legacy results
//! dialog does: a typed depth has the engine evaluate the case there. The results file keeps
//! only legacy rows, so this dialog offers no save; it closes with Cancel, and the record
//! (the last calculation, for the sheet and the project) keeps the depth last evaluated.
class CCapResult2008Dlg final : public CResultDepthDlg {
    Q_OBJECT

public:
    //! record must outlive the dialog.
    explicit CCapResult2008Dlg(CapResultRecord& record, QWidget* parent = nullptr);

protected:
    //! The selected depth; the thickness, the tables and the lines are shown afresh with it.
    void DoDataExchange(CDataExchange& exchange) override;

private:
    void CreateControls();
    QLabel* AddLine(const char* objectName, DialogRect rect, const char* style = nullptr);
    void ShowEvaluation();
    //! The checks table as tall as its rows (never below its template height); what lies
    //! below it moves with its bottom edge, and the dialog grows or shrinks as much.
    void FitChecks();
    //! The governing check's line and the failing checks' line side by side when both fit on
    //! one line, else one under the other, on as many lines as they take (the English words
    //! are the longer); the table and what follows move with them.
    void FitHeadLines();
    //! Moves every control whose top is below y by step [pixels] down; the dialog grows by as
    //! much.
    void MoveBelow(int y, int step);

    CCheckTable* m_checks = nullptr;
    CBarTable* m_bars = nullptr;
    QLabel* m_governingLine = nullptr;
    QLabel* m_warningLine = nullptr;
    QLabel* m_reactionLine = nullptr;
    QLabel* m_bendingLine = nullptr;
    QLabel* m_noteLines = nullptr;
    //! The checks table's height beyond the three rows of most caps [dialog units].
    int m_extraUnits = 0;
    //! The bar table's height beyond four rows [dialog units].
    int m_extraBarUnits = 0;
    //! The checks table's height in the template [pixels].
    int m_checksHeight = 0;
    //! The height the two head lines take now [pixels].
    int m_headHeight = 0;
};

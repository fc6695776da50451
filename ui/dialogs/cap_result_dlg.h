// The results dialog (dialog 134): the three required depths, the depth the bars are
// computed for, which the user may change, and the bar areas at that depth.
#pragma once

#include "document/input_check.h" // the messages for a refused depth
#include "document/ui_operations.h"
#include "ui/dialogs/result_depth_dlg.h"

#include <utility>
#include <vector>

class CBarTable;
class QLabel;

//! Shows and edits one results record in place: the edits exchange with the record's
//! evaluation, and a new depth has the engine evaluate the record's case there. What a
//! recompute changed stays in the record whichever way the dialog is left.
class CCapResultDlg final : public CResultDepthDlg {
    Q_OBJECT

public:
    //! record must outlive the dialog.
    explicit CCapResultDlg(CapResultRecord& record, QWidget* parent = nullptr);

protected:
    //! Asx, Asy, the corner-pile depth, the selected depth, the shear and the column depths.
    void DoDataExchange(CDataExchange& exchange) override;
    //! Save: refuses a depth that is not positive, and evaluates the case at a typed depth
    //! before closing, so that the saved areas always belong to the saved depth.
    void OnOK() override;

private:
    void CreateControls();
    //! The depth the check of that kind requires, as the record's evaluation holds it; NaN
    //! when the evaluation has no such check [m].
    double RequiredDepth(CheckKind kind) const;

    //! The mark beside the governing depth, the governing check's line, the warnings of a
    //! selected depth too small (red), the plausibility notes and the bars at the selected
    //! depth; shown afresh with the edits.
    void CreateNoteLines();
    void ShowNotes();

    std::vector<std::pair<CheckKind, QLabel*>> m_governingMarks;
    QLabel* m_governingLine = nullptr;
    QLabel* m_warningLines = nullptr;
    QLabel* m_noteLines = nullptr;
    CBarTable* m_bars = nullptr;
};

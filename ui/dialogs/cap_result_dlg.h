// The results dialog (dialog 134): the three required depths, the depth the bars are
// computed for, which the user may change, and the bar areas at that depth.
#pragma once

#include "document/input_check.h" // the messages for a refused depth
#include "document/ui_operations.h"
#include "ui/framework/modal_dialog.h"

#include <utility>
#include <vector>

class QLabel;

//! Shows and edits one results record in place: the edits exchange with the record's
//! evaluation, and a new depth has the engine evaluate the record's case there. What a
//! recompute changed stays in the record whichever way the dialog is left.
class CCapResultDlg final : public CModalDialog {
    Q_OBJECT

public:
    //! record must outlive the dialog.
    explicit CCapResultDlg(CapResultRecord& record, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    //! Asx, Asy, the corner-pile depth, the selected depth, the shear and the column depths.
    void DoDataExchange(CDataExchange& exchange) override;
    //! Save: refuses a depth that is not positive, and evaluates the case at a typed depth
    //! before closing, so that the saved areas always belong to the saved depth.
    void OnOK() override;
    //! Enter in the depth edit.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    //! 确定: reads the depth and evaluates the case at it, or at the previous depth when the
    //! typed one is refused.
    void OnRecompute();
    //! Reads the edits; false (after a message, with the previous depth back in its edit)
    //! when the depth is not a number, not positive, or too small for the bars to be computed.
    bool ReadSelectedDepth();
    void RestoreSelectedDepth(double previous);
    void FocusSelectedDepth();
    //! The record's evaluation at its selected depth, afresh from its case.
    void Evaluate();
    //! The depth the check of that kind requires, as the record's evaluation holds it; NaN
    //! when the evaluation has no such check [m].
    double RequiredDepth(CheckKind kind) const;

    //! The mark beside the governing depth, the governing check's line, the warnings of a
    //! selected depth too small (red) and the plausibility notes; shown afresh with the edits.
    void CreateNoteLines();
    void ShowNotes();

    CapResultRecord& m_record;
    std::vector<std::pair<CheckKind, QLabel*>> m_governingMarks;
    QLabel* m_governingLine = nullptr;
    QLabel* m_warningLines = nullptr;
    QLabel* m_noteLines = nullptr;
};

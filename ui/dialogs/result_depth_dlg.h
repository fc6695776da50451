// What the results dialogs share: one results record edited in place, the depth the engineer
// may type, and the evaluation of the record's case afresh at that depth.
#pragma once

#include "document/ui_operations.h"
#include "ui/framework/modal_dialog.h"

//! A results dialog over a record, with the depth edit (kIdcH0Selected) and the recompute
//! button (kIdcRecompute) its subclass places. What a recompute changed stays in the record
//! whichever way the dialog is left.
class CResultDepthDlg : public CModalDialog {
    Q_OBJECT

protected:
    //! record must outlive the dialog.
    CResultDepthDlg(int dialogId, const QString& title, int widthUnits, int heightUnits,
        CapResultRecord& record, QWidget* parent);

    //! Shows the record with the focus in the depth edit, the one edit the user may change.
    void OnInitDialog() override;
    //! Wires the depth edit and the recompute button, once both are placed: the button and
    //! Enter in the edit recompute, rather than leave the dialog.
    void ConnectDepthControls();
    //! 确定: reads the depth and evaluates the case at it, or at the previous depth when the
    //! typed one is refused.
    void OnRecompute();
    //! Reads the edits; false (after a message, with the previous depth back in its edit)
    //! when the depth is not a number, not positive, or too small for the bars to be computed.
    bool ReadSelectedDepth();
    void FocusSelectedDepth();
    //! The record's evaluation at its selected depth, afresh from its case.
    void Evaluate();
    //! Enter in the depth edit.
    bool eventFilter(QObject* watched, QEvent* event) override;

    CapResultRecord& m_record;

private:
    void RestoreSelectedDepth(double previous);
};

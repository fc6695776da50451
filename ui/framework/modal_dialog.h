// The base of the program's dialogs: modal showing with OK / Cancel answers, data
// exchange between members and edits, and controls placed by dialog units.
#pragma once

#include "document/input_view.h" // kDecimalCommaMessage, ReadEntry
#include "document/number_entry.h" // kNumberNeededMessage
#include "document/ui_operations.h" // kIdOk, kIdCancel
#include "ui/framework/dialog_layout.h"

#include <QDialog>
#include <QString>

class CDataExchange;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

//! The dynamic property of an edit that names its field in messages ("柱宽").
inline constexpr const char* kFieldNameProperty = "fieldName";

class CModalDialog : public QDialog {
    Q_OBJECT

public:
    //! The dialog with its resource id, title and size in dialog units, in the dialog font.
    CModalDialog(
        int dialogId, const QString& title, int widthUnits, int heightUnits, QWidget* parent);

    //! Shows the dialog modally; kIdOk after an accepted OK, kIdCancel after Cancel, Escape
    //! or the close box.
    int DoModal();
    int DialogId() const { return m_nDialogId; }

    //! Members to edits (false) or edits to members (true). Reading stops at the first edit
    //! that holds no number: a message, the focus on that edit, and false; the members read
    //! before it keep their new values.
    bool UpdateData(bool saveAndValidate = true);

protected:
    //! Called when the dialog opens; the default shows the members in the edits.
    virtual void OnInitDialog();
    //! The exchange of every member with its control, in the dialog's exchange order.
    virtual void DoDataExchange(CDataExchange& exchange);
    //! OK: reads every edit and closes with kIdOk only when all hold numbers.
    virtual void OnOK();
    //! Cancel: closes with kIdCancel; nothing is read.
    virtual void OnCancel();
    void EndDialog(int result);

    const DialogUnits& Units() const { return m_units; }
    QPushButton* AddPushButton(int id, const QString& caption, DialogRect rect);
    QLineEdit* AddEdit(int id, DialogRect rect, bool readOnly = false);
    //! Names the edit's field in the messages about what it holds, and to assistive
    //! technology.
    void SetFieldName(int id, const QString& name);
    QLabel* AddLabel(const QString& text, DialogRect rect, Qt::Alignment alignment = Qt::AlignLeft);
    QGroupBox* AddGroupBox(const QString& title, DialogRect rect);
    //! The OK (kIdOk) and Cancel (kIdCancel) buttons, wired to OnOK and OnCancel.
    void AddOkCancel(const QString& okCaption, DialogRect okRect, const QString& cancelCaption,
        DialogRect cancelRect);
    QLineEdit* Edit(int id) const;

    //! Escape and the close box come here.
    void reject() override;
    //! Whoever accepts the dialog goes through OnOK, so that the edits are always read.
    void accept() override;

private:
    int m_nDialogId;
    DialogUnits m_units;
};

//! One pass of data exchange in one direction. After the first edit that holds no number,
//! the remaining exchanges of the pass do nothing.
class CDataExchange {
public:
    CDataExchange(CModalDialog& dialog, bool saveAndValidate);

    bool SaveAndValidate() const { return m_bSaveAndValidate; }
    bool Failed() const { return m_bFailed; }

    //! An editable number: shown in, or read from, the edit with the id.
    void Double(int editId, double& value);
    //! A read-only number: shown in the edit, never read back, so it keeps its exact value
    //! (also a NaN that a failed calculation left).
    void DisplayDouble(int editId, double value);

private:
    QLineEdit* EditById(int editId) const;
    void Fail(QLineEdit* edit, const char* message);

    CModalDialog& m_dialog;
    bool m_bSaveAndValidate;
    bool m_bFailed = false;
};

// The cap form and dimensions dialog, shared by the round-pile and square-pile dialogs:
// thirteen cap form buttons with pictures, the concrete grade list and six number edits.
#pragma once

#include "engine/design_case.h"
#include "ui/framework/modal_dialog.h"

class QAbstractButton;
class CEditionInputs;
class QButtonGroup;
class QGroupBox;
class QListWidget;
struct CapFormButton;

//! The dynamic property of a cap form picture that carries its bitmap id.
inline constexpr const char* kBitmapIdProperty = "bitmapId";

//! Edits one design case in place: the edits exchange with its fields, the grade list with
//! its grade row, and a cap form button sets its form at once. So what an OK refused partway
//! had already read, and a form clicked before Cancel, stay in the case; its pile kind is the
//! dialog's and is not changed.
class CCapInputDlg : public CModalDialog {
    Q_OBJECT

public:
    PileKind Kind() const { return m_kind; }
    //! The case the dialog edits.
    const DesignCase& Case() const { return m_case; }

    QListWidget* m_lstGrade = nullptr;

protected:
    //! Builds the dialog of the pile kind over designCase, which must outlive it.
    CCapInputDlg(PileKind kind, DesignCase& designCase, QWidget* parent);

    DesignCase& m_case;

    //! Shows the members, with the current cap form's button pressed.
    //! R, exchanged where the dialog's order puts it; not read while JGJ 94-2008 is chosen.
    void ExchangePileForce(CDataExchange& exchange);
    //! The current code's numbers, after the legacy ones.
    void ExchangeCurrentCode(CDataExchange& exchange);

    void OnInitDialog() override;
    //! Takes the grade first, then reads the edits in the exchange order; refuses a size,
    //! ratio or force the calculation cannot design for, with the focus on its edit.
    void OnOK() override;
    //! The group's mnemonic and the arrow keys on the cap form buttons.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateCapFormButtons();
    void AddCapFormPicture(const CapFormButton& entry);
    void CreateGradeList();
    void SetTabOrder();
    void ShowCurrentCapForm();
    //! An arrow key on a cap form button chooses the next or previous form; false for
    //! other keys.
    bool MoveCapFormChoice(QAbstractButton& from, int key);
    void OnCapFormChosen(int code);

    PileKind m_kind;
    QButtonGroup* m_capFormButtons = nullptr;
    QGroupBox* m_formGroup = nullptr;
    CEditionInputs* m_edition = nullptr;
};

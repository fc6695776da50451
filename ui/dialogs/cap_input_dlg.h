// The cap form and dimensions dialog, shared by the round-pile and square-pile dialogs:
// thirteen cap form buttons with pictures, the concrete grade list and six number edits.
#pragma once

#include "engine/design_case.h"
#include "ui/framework/modal_dialog.h"

class QButtonGroup;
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

    void OnInitDialog() override;
    //! Takes the grade first, then reads the edits in the exchange order.
    void OnOK() override;

private:
    void CreateControls();
    void CreateCapFormButtons();
    void AddCapFormPicture(const CapFormButton& entry);
    void CreateGradeList();
    void SetTabOrder();
    void ReleaseCapFormButtons();
    void OnCapFormClicked(int code);

    PileKind m_kind;
    QButtonGroup* m_capFormButtons = nullptr;
};

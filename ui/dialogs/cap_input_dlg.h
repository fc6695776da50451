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

class CCapInputDlg : public CModalDialog {
    Q_OBJECT

public:
    //! Takes the cap form, grade and numbers of designCase into the members.
    void LoadCase(const DesignCase& designCase);
    //! Writes the members into designCase; its pile kind stays.
    void StoreCase(DesignCase& designCase) const;
    PileKind Kind() const { return m_kind; }

    int m_nGrade = 3; //!< row of the concrete grade table
    int m_nCapForm = 3; //!< cap form code
    QListWidget* m_lstGrade = nullptr;
    double m_DRatio = 0; //!< D/d
    double m_R = 0; //!< design force on one pile [kN]
    double m_cRatio = 0; //!< c/d
    double m_b = 0; //!< column width [m]
    double m_h = 0; //!< column height [m]
    double m_d = 0; //!< pile size [m]

protected:
    //! Builds the dialog of the pile kind with the default case in its members.
    CCapInputDlg(PileKind kind, QWidget* parent);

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

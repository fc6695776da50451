// The results dialog (dialog 134): the three required depths, the depth the bars are
// computed for, which the user may change, and the bar areas at that depth.
#pragma once

#include "document/input_check.h" // the messages for a refused depth
#include "document/ui_operations.h"
#include "ui/framework/modal_dialog.h"

class CCapResultDlg final : public CModalDialog {
    Q_OBJECT

public:
    explicit CCapResultDlg(QWidget* parent = nullptr);

    //! Takes the inputs and the results of one calculation into the members.
    void LoadRecord(const CapResultRecord& record);
    //! Writes the six results (the selected depth and the areas may have changed).
    void StoreResult(DesignResult& result) const;

    // The inputs of the calculation, for recomputing the bars.
    double m_D = 0; //!< pile spacing [m]
    double m_c = 0; //!< pile centre to cap edge [m] (held, not used here)
    double m_h = 0; //!< column height [m]
    double m_b = 0; //!< column width [m]
    int m_nCapForm = 0; //!< cap form code
    double m_R = 0; //!< design force on one pile [kN]
    // The results.
    double m_Asx = 0; //!< x bars [mm2]
    double m_Asy = 0; //!< y bars [mm2]
    double m_h0Corner = 0; //!< depth corner-pile punching requires [m]
    double m_h0Selected = 0; //!< depth the bars are computed for [m]
    double m_h0Shear = 0; //!< depth shear requires [m]
    double m_h0Column = 0; //!< depth column punching requires [m]

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;
    //! Save: refuses a depth that is not positive, and recomputes the bars first when the
    //! depth differs from the one they were computed for.
    void OnOK() override;

private:
    void CreateControls();
    //! 确定: reads the depth and recomputes the bars at it, or at the previous depth when
    //! the typed one is refused.
    void OnRecompute();
    //! Reads the edits; false (after a message, with the previous depth back in its edit)
    //! when the depth is not a number, not positive, or too small for the bars to be computed.
    bool ReadSelectedDepth();
    void RestoreSelectedDepth(double previous);
    void FocusSelectedDepth();
    void RecomputeSteel();

    //! The depth the shown areas belong to [m].
    double m_h0OfAreas = 0;
};

// The cap form and dimensions dialog for round piles (dialog 133).
#pragma once

#include "ui/dialogs/cap_input_dlg.h"

class CRoundPileDlg final : public CCapInputDlg {
    Q_OBJECT

public:
    //! The dialog over designCase, which must outlive it.
    explicit CRoundPileDlg(DesignCase& designCase, QWidget* parent = nullptr);

protected:
    //! D/d, R, c/d, b, h, d.
    void DoDataExchange(CDataExchange& exchange) override;
};

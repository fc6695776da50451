// The cap form and dimensions dialog for square piles (dialog 132).
#pragma once

#include "ui/dialogs/cap_input_dlg.h"

class CSquarePileDlg final : public CCapInputDlg {
    Q_OBJECT

public:
    //! The dialog over designCase, which must outlive it.
    explicit CSquarePileDlg(DesignCase& designCase, QWidget* parent = nullptr);

protected:
    //! b, h, D/d, R, c/d, d.
    void DoDataExchange(CDataExchange& exchange) override;
};

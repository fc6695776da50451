#include "ui/dialogs/square_pile_dlg.h"

#include "ui/dialogs/dialog_ids.h"

CSquarePileDlg::CSquarePileDlg(QWidget* parent)
    : CCapInputDlg(PileKind::Square, parent)
{
}

void CSquarePileDlg::DoDataExchange(CDataExchange& exchange)
{
    // The grade list is exchanged first by OnOK; the numbers follow in this dialog's order,
    // which decides which of them an OK refused partway has already stored.
    exchange.Double(kIdcColumnWidth, m_b);
    exchange.Double(kIdcColumnHeight, m_h);
    exchange.Double(kIdcSpacingRatio, m_DRatio);
    exchange.Double(kIdcPileForce, m_R);
    exchange.Double(kIdcEdgeRatio, m_cRatio);
    exchange.Double(kIdcPileSize, m_d);
}

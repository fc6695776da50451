#include "ui/dialogs/square_pile_dlg.h"

#include "ui/dialogs/dialog_ids.h"

CSquarePileDlg::CSquarePileDlg(DesignCase& designCase, QWidget* parent)
    : CCapInputDlg(PileKind::Square, designCase, parent)
{
}

void CSquarePileDlg::DoDataExchange(CDataExchange& exchange)
{
    // The grade list is exchanged first by OnOK; the numbers follow in this dialog's order,
    // which decides which of them an OK refused partway has already stored.
    exchange.Double(kIdcColumnWidth, m_case.b);
    exchange.Double(kIdcColumnHeight, m_case.h);
    exchange.Double(kIdcSpacingRatio, m_case.spacingRatio);
    ExchangePileForce(exchange);
    exchange.Double(kIdcEdgeRatio, m_case.edgeRatio);
    exchange.Double(kIdcPileSize, m_case.d);
    ExchangeCurrentCode(exchange);
}

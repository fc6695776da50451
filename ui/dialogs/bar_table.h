// The bottom bars of a calculation as a table: each group's required and least areas, the
// bars chosen, the area they provide, their ratio and what decided them.
#pragma once

#include "document/result_view.h"

#include <QTableWidget>
#include <vector>

//! A read-only table of the engine's bar groups, one row each, in the engine's order.
class CBarTable final : public QTableWidget {
    Q_OBJECT

public:
    enum Column { Run, Required, Minimum, Bars, Provided, Ratio, Reason, ColumnCount };

    explicit CBarTable(QWidget* parent);

    //! Shows the bars of a results view, replacing what was shown: the engine's groups, then a
    //! deep flexural member's horizontal and vertical distributed bars, one row each. The
    //! marks are written with the grade's letter ("16C25@150"); the first column's heading,
    //! runHeading, names the grade ("钢筋（HRB400）").
    void ShowBars(const std::vector<BarRowView>& rows, const std::string& runHeading);

private:
    void ShowRow(int row, const BarRowView& bars);
};

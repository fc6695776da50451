// The checks of a calculation as a table: each check's clause, demand, capacity and
// utilisation at the evaluated depth, the depth it requires and its verdict.
#pragma once

#include "document/result_view.h"

#include <QTableWidget>

//! A read-only table of an evaluation's checks, one row each in the evaluation's order. The
//! governing check's name is marked and bold; a check that fails at the evaluated depth is
//! red; a check the code does not ask for says so, with the reason.
class CCheckTable final : public QTableWidget {
    Q_OBJECT

public:
    enum Column {
        Name,
        Clause,
        Demand,
        Capacity,
        Utilisation,
        Required,
        Verdict,
        Detail,
        ColumnCount
    };

    explicit CCheckTable(QWidget* parent);

    //! Shows the checks of a results view, replacing what was shown.
    void ShowChecks(const std::vector<CheckRowView>& checks);
    //! Lays the columns out across the table's width (the figures as wide as they need, the
    //! reasons in the rest, wrapped onto as many lines as they take) and returns the height
    //! [pixels] at which every row shows whole.
    int FitRows();

private:
    void ShowRow(int row, const CheckRowView& check);
};

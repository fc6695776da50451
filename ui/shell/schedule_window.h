// The schedule (承台表) on screen: every cap of the project as the engine evaluates it,
// sortable by any column, recomputed whenever the project changes; exported as CSV or PDF.
#pragma once

#include "document/cap_schedule.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <vector>

class CProjectDocument;
class QLabel;
class QSortFilterProxyModel;
class QTableView;

//! The schedule's rows as a table model; the sort role holds numbers for numeric columns.
class CScheduleModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CScheduleModel(const CProjectDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    //! Evaluates every cap afresh.
    void Recompute();
    //! The rows as last evaluated, in the project's order.
    const std::vector<ScheduleRow>& Rows() const { return m_rows; }

private:
    const CProjectDocument& m_document;
    std::vector<ScheduleRow> m_rows;
};

class CScheduleWindow final : public QDialog {
    Q_OBJECT
public:
    CScheduleWindow(CProjectDocument& document, QWidget* parent);

    QTableView* Table() const { return m_table; }
    CScheduleModel* Model() const { return m_model; }
    //! The line under the table: the caps and their quantities summed (ScheduleTotalsText).
    QLabel* Totals() const { return m_totals; }

    //! Writes the schedule as CSV to a file chosen in a save dialog.
    void OnExportCsv();

private:
    CProjectDocument& m_document;
    CScheduleModel* m_model;
    QSortFilterProxyModel* m_sorted;
    QTableView* m_table;
    QLabel* m_totals;

    void ShowTotals();
};

//! Writes the project's schedule as CSV to a file chosen in a save dialog over parent.
void ExportScheduleCsv(const CProjectDocument& document, QWidget* parent);

#include "ui/shell/schedule_window.h"

#include "ui/framework/file_dialogs.h"
#include "ui/framework/message_box.h"
#include "ui/shell/project_document.h"
#include "ui/shell/project_outputs.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace {

const std::vector<ScheduleColumnInfo>& Columns()
{
    return ScheduleTableColumns();
}

} // namespace

CScheduleModel::CScheduleModel(const CProjectDocument& document, QObject* parent)
    : QAbstractTableModel(parent)
    , m_document(document)
{
    Recompute();
}

int CScheduleModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CScheduleModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(Columns().size());
}

QVariant CScheduleModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const ScheduleRow& row = m_rows[static_cast<std::size_t>(index.row())];
    const ScheduleColumnInfo& column = Columns()[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(ScheduleCellOnScreen(row, column.column));
    case Qt::UserRole: {
        if (!column.numeric)
            return QString::fromStdString(ScheduleCellOnScreen(row, column.column));
        const double key = ScheduleSortKey(row, column.column);
        // A missing value sorts before every number, in either direction the same place.
        return std::isnan(key) ? -std::numeric_limits<double>::infinity() : key;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            (column.numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (!row.summary.holds
            && (column.column == ScheduleColumn::Verdict
                || column.column == ScheduleColumn::Utilisation))
            return QColor(200, 0, 0);
        return {};
    default:
        return {};
    }
}

QVariant CScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return QString::fromStdString(
        ScheduleTitleOnScreen(Columns()[static_cast<std::size_t>(section)]));
}

void CScheduleModel::Recompute()
{
    beginResetModel();
    m_rows = EvaluateSchedule(m_document.GetProject());
    endResetModel();
}

CScheduleWindow::CScheduleWindow(CProjectDocument& document, QWidget* parent)
    : QDialog(parent)
    , m_document(document)
    , m_model(new CScheduleModel(document, this))
    , m_sorted(new QSortFilterProxyModel(this))
    , m_table(new QTableView(this))
    , m_totals(new QLabel(this))
{
    setObjectName(QStringLiteral("scheduleWindow"));
    setWindowTitle(tr("承台表 - %1").arg(document.DisplayName()));
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(Qt::UserRole);
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(-1, Qt::AscendingOrder); // the project's order until a header is clicked
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* csv = buttons->addButton(tr("导出CSV..."), QDialogButtonBox::ActionRole);
    connect(csv, &QPushButton::clicked, this, &CScheduleWindow::OnExportCsv);
    QPushButton* pdf = buttons->addButton(tr("导出PDF..."), QDialogButtonBox::ActionRole);
    connect(pdf, &QPushButton::clicked, this,
        [this] { CProjectOutputs(m_document, this).OnExportSchedulePdf(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    m_totals->setObjectName(QStringLiteral("scheduleTotals"));
    m_totals->setWordWrap(true);
    m_totals->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(m_totals);
    layout->addWidget(buttons);
    resize(1100, 500);

    connect(&document, &CProjectDocument::capsChanged, m_model, &CScheduleModel::Recompute);
    connect(m_model, &QAbstractItemModel::modelReset, this, &CScheduleWindow::ShowTotals);
    ShowTotals();
    connect(&document, &CProjectDocument::stateChanged, this,
        [this] { setWindowTitle(tr("承台表 - %1").arg(m_document.DisplayName())); });
    // A row double-clicked selects its cap, whose plan the main window then shows.
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        m_document.SetCurrent(m_sorted->mapToSource(index).row());
    });
}

void CScheduleWindow::ShowTotals()
{
    m_totals->setText(
        QString::fromStdString(ScheduleTotalsText(ScheduleTotalsOf(m_model->Rows()), true)));
}

void CScheduleWindow::OnExportCsv()
{
    ExportScheduleCsv(m_document, this);
}

void ExportScheduleCsv(const CProjectDocument& document, QWidget* parent)
{
    const std::optional<QString> path
        = ChooseSavePath(parent, QObject::tr("导出承台表"), { QObject::tr("CSV文件 (*.csv)") },
            document.DisplayName() + QStringLiteral("-承台表.csv"), QStringLiteral("csv"));
    if (!path)
        return;
    std::string error;
    if (!WriteScheduleCsv(QFile::encodeName(*path).toStdString(), document.GetProject(), error))
        ShowKelmoraMessage(
            parent, QObject::tr("无法写入文件“%1”：%2").arg(*path, QString::fromStdString(error)));
}

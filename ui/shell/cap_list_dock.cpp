#include "ui/shell/cap_list_dock.h"

#include "document/cap_schedule.h"
#include "ui/shell/command_ids.h"
#include "ui/shell/project_document.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

//! "CT-1 ×2 四桩承台", whether the cap holds at its depth and its verdict as the schedule
//! words it (a refused cap's with the reason).
QString CapLine(const ProjectCap& cap, bool& holds, QString& verdict)
{
    const ScheduleRow row = EvaluateScheduleRow(cap);
    holds = row.summary.holds;
    verdict = QString::fromStdString(ScheduleCellOnScreen(row, ScheduleColumn::Verdict));
    return QStringLiteral("%1  ×%2  %3")
        .arg(QString::fromStdString(cap.name))
        .arg(cap.count)
        .arg(QCoreApplication::translate("CapForm", CapFormName(cap.designCase.capForm)));
}

} // namespace

CCapListDock::CCapListDock(
    CProjectDocument& document, std::function<void(int id)> runCommand, QWidget* parent)
    : QDockWidget(tr("承台列表"), parent)
    , m_document(document)
    , m_runCommand(std::move(runCommand))
{
    setObjectName(QStringLiteral("capListDock"));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    m_list = new QListWidget(body);
    m_list->setObjectName(QStringLiteral("capList"));
    layout->addWidget(m_list, 1);

    auto* buttons = new QGridLayout;
    buttons->addWidget(AddButton(tr("添加"), kIdCapAdd), 0, 0);
    buttons->addWidget(AddButton(tr("复制"), kIdCapDuplicate), 0, 1);
    buttons->addWidget(AddButton(tr("重命名"), kIdCapRename), 0, 2);
    buttons->addWidget(AddButton(tr("删除"), kIdCapDelete), 1, 0);
    buttons->addWidget(AddButton(tr("上移"), kIdCapMoveUp), 1, 1);
    buttons->addWidget(AddButton(tr("下移"), kIdCapMoveDown), 1, 2);
    layout->addLayout(buttons);

    auto* form = new QFormLayout;
    m_count = new QSpinBox(body);
    m_count->setObjectName(QStringLiteral("capCount"));
    m_count->setRange(1, kMaxCapCount);
    m_count->setKeyboardTracking(false);
    m_remark = new QLineEdit(body);
    m_remark->setObjectName(QStringLiteral("capRemark"));
    // Four bytes a character at most, so that the file always takes the remark.
    m_remark->setMaxLength(static_cast<int>(kMaxRemarkBytes / 4));
    form->addRow(tr("数量"), m_count);
    form->addRow(tr("备注"), m_remark);
    layout->addLayout(form);
    setWidget(body);

    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_bUpdating)
            m_document.SetCurrent(row);
    });
    connect(m_count, &QSpinBox::valueChanged, this, &CCapListDock::CommitCount);
    connect(m_remark, &QLineEdit::editingFinished, this, &CCapListDock::CommitRemark);
    connect(&m_document, &CProjectDocument::capsChanged, this, &CCapListDock::Rebuild);
    connect(&m_document, &CProjectDocument::currentChanged, this, &CCapListDock::ShowCurrent);
    Rebuild();
}

QPushButton* CCapListDock::AddButton(const QString& caption, int id)
{
    auto* button = new QPushButton(caption, this);
    connect(button, &QPushButton::clicked, this, [this, id] { m_runCommand(id); });
    if (id != kIdCapAdd)
        m_capButtons.insert(id, button);
    return button;
}

void CCapListDock::Rebuild()
{
    m_bUpdating = true;
    m_list->clear();
    for (int i = 0; i < m_document.CapCount(); ++i) {
        bool holds = true;
        QString verdict;
        auto* item = new QListWidgetItem(CapLine(m_document.Cap(i), holds, verdict), m_list);
        // A cap that does not hold at its depth, or is not calculated at all, stands out, as
        // its verdict does in the schedule.
        if (!holds) {
            item->setForeground(QColor(200, 0, 0));
            item->setToolTip(verdict);
        }
    }
    m_bUpdating = false;
    ShowCurrent(m_document.CurrentIndex());
}

void CCapListDock::ShowCurrent(int index)
{
    m_bUpdating = true;
    m_list->setCurrentRow(index);
    const ProjectCap* cap = m_document.CurrentCap();
    m_count->setEnabled(cap != nullptr);
    m_remark->setEnabled(cap != nullptr);
    m_count->setValue(cap ? cap->count : 1);
    m_remark->setText(cap ? QString::fromStdString(cap->remark) : QString());
    for (QPushButton* button : m_capButtons)
        button->setEnabled(cap != nullptr);
    // A cap moves only within the list.
    m_capButtons.value(kIdCapMoveUp)->setEnabled(index > 0);
    m_capButtons.value(kIdCapMoveDown)
        ->setEnabled(cap != nullptr && index + 1 < m_document.CapCount());
    m_bUpdating = false;
}

void CCapListDock::CommitCount()
{
    const ProjectCap* cap = m_document.CurrentCap();
    if (m_bUpdating || cap == nullptr)
        return;
    ProjectCap after = *cap;
    after.count = m_count->value();
    m_document.ReplaceCap(m_document.CurrentIndex(), after,
        tr("修改承台 %1 的数量").arg(QString::fromStdString(cap->name)));
}

void CCapListDock::CommitRemark()
{
    const ProjectCap* cap = m_document.CurrentCap();
    if (m_bUpdating || cap == nullptr)
        return;
    ProjectCap after = *cap;
    after.remark = m_remark->text().toStdString();
    m_document.ReplaceCap(m_document.CurrentIndex(), after,
        tr("修改承台 %1 的备注").arg(QString::fromStdString(cap->name)));
}

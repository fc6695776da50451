#include "ui/dialogs/edition_inputs.h"

#include "engine/jgj94_2008/materials.h"
#include "ui/dialogs/dialog_ids.h"
#include "ui/framework/dialog_layout.h"
#include "ui/framework/modal_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

//! An edit whose number message names the field as fieldName does.
QLineEdit* AddEdit(
    QWidget& dialog, const DialogUnits& units, int id, DialogRect rect, const QString& fieldName)
{
    auto* edit = new QLineEdit(&dialog);
    SetControlId(edit, id);
    edit->setGeometry(units.ToPixels(rect));
    edit->setProperty(kFieldNameProperty, fieldName);
    edit->setAccessibleName(fieldName); // read out as the number message names it
    return edit;
}

QGroupBox* AddGroup(
    QWidget& dialog, const DialogUnits& units, const QString& title, DialogRect rect)
{
    // Behind its controls, which keep dialog coordinates, as the legacy groups are.
    auto* group = new QGroupBox(title, &dialog);
    group->setGeometry(units.ToPixels(rect));
    group->setFocusPolicy(Qt::NoFocus);
    group->lower();
    return group;
}

} // namespace

CEditionInputs::CEditionInputs(
    QWidget& dialog, const DialogUnits& units, int top, DesignCase& designCase)
    : QObject(&dialog)
    , m_dialog(dialog)
    , m_case(designCase)
{
    CreateEditionGroup(units, top);
    CreateLoadGroup(units, top + 26);
    connect(m_current, &QRadioButton::toggled, this, &CEditionInputs::EnableChosenEdition);
}

void CEditionInputs::CreateEditionGroup(const DialogUnits& units, int top)
{
    AddGroup(m_dialog, units, tr("计算规范"), { 7, top, 315, 24 });
    m_legacy = new QRadioButton(tr("原算法 JGJ 94-94"), &m_dialog);
    SetControlId(m_legacy, kIdcEditionLegacy);
    m_legacy->setGeometry(units.ToPixels({ 16, top + 10, 100, 12 }));
    m_current = new QRadioButton(tr("JGJ 94-2008"), &m_dialog);
    SetControlId(m_current, kIdcEdition2008);
    m_current->setGeometry(units.ToPixels({ 130, top + 10, 100, 12 }));
}

QLabel* CEditionInputs::AddLabel(
    const DialogUnits& units, const QString& text, int x, int y, int width)
{
    auto* label = new QLabel(text, &m_dialog);
    label->setGeometry(units.ToPixels({ x, y, width, 11 }));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_loadControls << label;
    return label;
}

void CEditionInputs::CreateLoadGroup(const DialogUnits& units, int top)
{
    m_loadGroup
        = AddGroup(m_dialog, units, tr("JGJ 94-2008：柱底荷载设计值与钢筋"), { 7, top, 315, 48 });
    const int row1 = top + 12;
    const int row2 = top + 29;
    AddLabel(units, tr("F(kN)"), 14, row1 + 2, 27);
    m_loadControls << AddEdit(
        m_dialog, units, kIdcColumnForce, { 42, row1, 48, 12 }, tr("柱底竖向力设计值F"));
    AddLabel(units, tr("Mx(kN·m)"), 100, row1 + 2, 39);
    m_loadControls << AddEdit(m_dialog, units, kIdcMomentX, { 140, row1, 44, 12 }, tr("弯矩Mx"));
    AddLabel(units, tr("My(kN·m)"), 196, row1 + 2, 39);
    m_loadControls << AddEdit(m_dialog, units, kIdcMomentY, { 236, row1, 44, 12 }, tr("弯矩My"));
    AddLabel(units, tr("钢筋牌号"), 14, row2 + 2, 30);
    m_steel = new QComboBox(&m_dialog);
    SetControlId(m_steel, kIdcSteelGrade);
    m_steel->setGeometry(units.ToPixels({ 46, row2 - 1, 50, 14 }));
    for (const SteelGrade& grade : kSteelGrades)
        m_steel->addItem(QString::fromLatin1(grade.name));
    m_loadControls << m_steel;
    AddLabel(units, tr("as(m)"), 110, row2 + 2, 24);
    m_loadControls << AddEdit(
        m_dialog, units, kIdcBarCover, { 136, row2, 36, 12 }, tr("钢筋合力点至承台底的距离as"));
    AddLabel(units, tr("钢筋合力点至承台底的距离"), 178, row2 + 2, 136);
}

void CEditionInputs::OnInitDialog()
{
    const bool current = m_case.edition == CodeEdition::Jgj94_2008;
    (current ? m_current : m_legacy)->setChecked(true);
    if (m_case.steelIndex >= 0 && m_case.steelIndex < m_steel->count())
        m_steel->setCurrentIndex(m_case.steelIndex);
    EnableChosenEdition();
}

void CEditionInputs::EnableChosenEdition()
{
    const bool current = CurrentCodeChosen();
    m_loadGroup->setEnabled(current);
    for (QWidget* control : m_loadControls)
        control->setEnabled(current);
    // The current code designs from the column's loads: the force on one pile is no input.
    if (QWidget* pileForce = FindControl(&m_dialog, kIdcPileForce))
        pileForce->setEnabled(!current);
}

bool CEditionInputs::CurrentCodeChosen() const
{
    return m_current->isChecked();
}

void CEditionInputs::TakeChoices()
{
    m_case.edition = CurrentCodeChosen() ? CodeEdition::Jgj94_2008 : CodeEdition::Jgj94_1994;
    // The list always has a current row; should it have none, the grade stays.
    if (CurrentCodeChosen() && m_steel->currentIndex() >= 0)
        m_case.steelIndex = m_steel->currentIndex();
}

void CEditionInputs::Exchange(CDataExchange& exchange)
{
    // The legacy edition reads nothing of the current code's band; what it shows stays.
    if (exchange.SaveAndValidate() && m_case.edition != CodeEdition::Jgj94_2008)
        return;
    exchange.Double(kIdcColumnForce, m_case.F);
    exchange.Double(kIdcMomentX, m_case.Mx);
    exchange.Double(kIdcMomentY, m_case.My);
    exchange.Double(kIdcBarCover, m_case.as);
}

QList<QWidget*> CEditionInputs::TabOrder() const
{
    QList<QWidget*> order { m_legacy, m_current };
    for (const int id : { kIdcColumnForce, kIdcMomentX, kIdcMomentY, kIdcSteelGrade, kIdcBarCover })
        order << FindControl(&m_dialog, id);
    return order;
}

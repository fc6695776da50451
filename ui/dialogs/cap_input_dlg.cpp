#include "ui/dialogs/cap_input_dlg.h"

#include "document/input_check.h"
#include "document/ui_operations.h"
#include "ui/dialogs/cap_form_pictures.h"
#include "ui/dialogs/cap_form_table.h"
#include "ui/dialogs/dialog_ids.h"
#include "ui/dialogs/edition_inputs.h"
#include "ui/framework/message_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

namespace {

//! What differs between the two dialog templates besides the cap form table.
struct CapInputTemplate {
    int dialogId;
    const char* title;
    int width, height; //!< [dialog units]
    DialogRect formGroup, concreteGroup, gradeList, sectionGroup;
    DialogRect widthLabel, widthEdit, heightLabel, heightEdit;
    DialogRect spacingGroup, edgeGroup;
};

constexpr CapInputTemplate kSquareTemplate = {
    kIddSquarePile,
    QT_TRANSLATE_NOOP("CCapInputDlg", "选择承台形式及尺寸（方桩）"),
    332,
    232,
    { 7, 2, 201, 226 },
    { 228, 25, 77, 50 },
    { 245, 37, 42, 35 },
    { 228, 77, 77, 46 },
    { 234, 91, 18, 11 },
    { 253, 89, 39, 12 },
    { 234, 108, 18, 11 },
    { 254, 106, 39, 12 },
    { 264, 131, 59, 28 },
    { 217, 200, 98, 28 },
};

constexpr CapInputTemplate kRoundTemplate = {
    kIddRoundPile,
    QT_TRANSLATE_NOOP("CCapInputDlg", "选择承台形式及尺寸（圆桩）"),
    328,
    232,
    { 7, 2, 200, 226 },
    { 228, 25, 77, 52 },
    { 245, 37, 46, 35 },
    { 228, 81, 77, 46 },
    { 234, 95, 18, 11 },
    { 253, 93, 39, 12 },
    { 234, 112, 18, 11 },
    { 254, 110, 39, 12 },
    { 264, 131, 60, 28 },
    { 217, 200, 95, 28 },
};

// The same in both templates.
constexpr DialogRect kOkRect = { 228, 7, 33, 14 };
constexpr DialogRect kCancelRect = { 271, 7, 33, 14 };
constexpr DialogRect kPileSizeGroup = { 212, 131, 47, 28 };
constexpr DialogRect kPileSizeEdit = { 215, 141, 39, 12 };
constexpr DialogRect kSpacingEdit = { 272, 141, 36, 12 };
constexpr DialogRect kForceGroup = { 217, 165, 95, 28 };
constexpr DialogRect kForceEdit = { 234, 177, 49, 12 };
constexpr DialogRect kEdgeEdit = { 234, 212, 48, 12 };

const CapInputTemplate& TemplateOf(PileKind kind)
{
    return kind == PileKind::Round ? kRoundTemplate : kSquareTemplate;
}

QString Title(PileKind kind)
{
    return QCoreApplication::translate("CCapInputDlg", TemplateOf(kind).title);
}

//! The edit of each input the calculation checks, for the focus after a refused OK.
int EditOf(InputField field)
{
    switch (field) {
    case InputField::PileSize:
        return kIdcPileSize;
    case InputField::SpacingRatio:
        return kIdcSpacingRatio;
    case InputField::EdgeRatio:
        return kIdcEdgeRatio;
    case InputField::ColumnWidth:
        return kIdcColumnWidth;
    case InputField::ColumnHeight:
        return kIdcColumnHeight;
    case InputField::PileForce:
        return kIdcPileForce;
    case InputField::CodeEdition:
        return kIdcEdition2008;
    case InputField::ColumnForce:
        return kIdcColumnForce;
    case InputField::MomentX:
        return kIdcMomentX;
    case InputField::MomentY:
        return kIdcMomentY;
    case InputField::SteelGrade:
        return kIdcSteelGrade;
    case InputField::BarCover:
        return kIdcBarCover;
    case InputField::CapForm:
    case InputField::Grade:
        break;
    }
    return kIdcGradeList;
}

//! A pressed cap form button stands out at a glance: filled dark blue, white bold text.
constexpr const char* kPressedLook
    = "QPushButton:checked { background-color: #123f8a; color: white; font-weight: bold;"
      " border: 1px solid #0b3a80; border-radius: 2px; }";

} // namespace

CCapInputDlg::CCapInputDlg(PileKind kind, DesignCase& designCase, QWidget* parent)
    // The code edition's band below the template's controls.
    : CModalDialog(TemplateOf(kind).dialogId, Title(kind), TemplateOf(kind).width,
        TemplateOf(kind).height + CEditionInputs::kHeight, parent)
    , m_case(designCase)
    , m_kind(kind)
{
    CreateControls();
}

void CCapInputDlg::CreateControls()
{
    const CapInputTemplate& layout = TemplateOf(m_kind);
    AddOkCancel(tr("确定"), kOkRect, tr("取消"), kCancelRect);
    // The group's mnemonic reaches the cap form buttons, which Tab passes by.
    QGroupBox* forms = AddGroupBox(tr("承台形式(&F)"), layout.formGroup);
    forms->installEventFilter(this);
    m_formGroup = forms;
    CreateCapFormButtons();
    AddGroupBox(tr("混凝土"), layout.concreteGroup);
    CreateGradeList();
    AddGroupBox(tr("柱截面尺寸(m)"), layout.sectionGroup);
    AddLabel(tr("柱宽"), layout.widthLabel);
    AddEdit(kIdcColumnWidth, layout.widthEdit);
    SetFieldName(kIdcColumnWidth, tr("柱宽"));
    AddLabel(tr("柱高"), layout.heightLabel);
    AddEdit(kIdcColumnHeight, layout.heightEdit);
    SetFieldName(kIdcColumnHeight, tr("柱高"));
    AddGroupBox(tr("桩尺寸d(m)"), kPileSizeGroup);
    AddEdit(kIdcPileSize, kPileSizeEdit);
    SetFieldName(kIdcPileSize, tr("桩尺寸d"));
    AddGroupBox(tr("桩距D/桩尺寸d"), layout.spacingGroup);
    AddEdit(kIdcSpacingRatio, kSpacingEdit);
    SetFieldName(kIdcSpacingRatio, tr("桩距D/桩尺寸d"));
    AddGroupBox(tr("单桩承载力设计值(kN)"), kForceGroup);
    AddEdit(kIdcPileForce, kForceEdit);
    SetFieldName(kIdcPileForce, tr("单桩承载力设计值"));
    AddGroupBox(tr("桩心至承台边c/桩尺寸d"), layout.edgeGroup);
    AddEdit(kIdcEdgeRatio, kEdgeEdit);
    SetFieldName(kIdcEdgeRatio, tr("桩心至承台边c/桩尺寸d"));
    m_edition = new CEditionInputs(*this, Units(), layout.height, m_case);
    SetTabOrder();
}

void CCapInputDlg::CreateCapFormButtons()
{
    m_capFormButtons = new QButtonGroup(this);
    m_capFormButtons->setExclusive(true);
    for (const CapFormButton& entry : kCapFormButtons) {
        QPushButton* button = AddPushButton(entry.buttonId,
            QCoreApplication::translate("CapForm", CapFormCaption(entry.code)),
            CapFormButtonRect(entry, m_kind));
        button->setCheckable(true);
        // Read as the radio buttons they are (one of thirteen) by assistive technology; the
        // group, not the parent, keeps them exclusive.
        button->setAutoExclusive(true);
        button->setStyleSheet(QString::fromLatin1(kPressedLook));
        // Enter always presses OK, and Tab passes the buttons by; the arrow keys move
        // the choice among them.
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::ClickFocus);
        button->installEventFilter(this);
        m_capFormButtons->addButton(button, entry.code);

        AddCapFormPicture(entry);
    }
    // A form is chosen when its button becomes pressed, however that happens: a click, an
    // arrow key, or the toggle action of a screen reader, which presses without clicking.
    connect(m_capFormButtons, &QButtonGroup::idToggled, this, [this](int code, bool pressed) {
        if (pressed)
            OnCapFormChosen(code);
    });
}

void CCapInputDlg::AddCapFormPicture(const CapFormButton& entry)
{
    const PictureSize size = CapFormPictureSize(entry, m_kind);
    auto* picture = new QLabel(this);
    picture->setProperty(kBitmapIdProperty, CapFormPictureId(entry, m_kind));
    picture->setPixmap(QPixmap::fromImage(DrawCapFormPicture(m_kind, entry.code, size)));
    // At its own size, centred on its template rectangle (as wide as the bitmap at 2 pixels
    // per unit; the dialog font makes units a little wider).
    const QRect area = Units().ToPixels(entry.picture);
    QRect placed = QRect(QPoint(0, 0), QSize(size.width, size.height))
                       .translated(area.center() - QPoint(size.width / 2, size.height / 2));
    // A picture taller than its rectangle (四桩承台's) would reach over the group's frame and
    // title: it moves down inside the frame, never onto its button below.
    // The style's contents area starts below the frame's top line, whatever the font.
    const int frameTop = m_formGroup->geometry().top() + m_formGroup->contentsRect().top();
    if (placed.top() < frameTop)
        placed.moveTop(frameTop);
    picture->setGeometry(placed);
}

void CCapInputDlg::CreateGradeList()
{
    m_lstGrade = new QListWidget(this);
    SetControlId(m_lstGrade, kIdcGradeList);
    m_lstGrade->setGeometry(Units().ToPixels(TemplateOf(m_kind).gradeList));
    m_lstGrade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstGrade->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_lstGrade->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A sorted list; the grade names sort in table order, so a row is a grade index.
    m_lstGrade->setSortingEnabled(true);
}

void CCapInputDlg::SetTabOrder()
{
    const int order[] = { kIdOk, kIdCancel, kIdcGradeList, kIdcPileSize, kIdcSpacingRatio,
        kIdcEdgeRatio, kIdcColumnWidth, kIdcColumnHeight, kIdcPileForce };
    QList<QWidget*> chain;
    for (const int id : order)
        chain << FindControl(this, id);
    // The code edition's controls follow the legacy ones.
    chain << m_edition->TabOrder();
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void CCapInputDlg::OnInitDialog()
{
    m_lstGrade->clear();
    for (const ConcreteGrade& grade : kConcreteGrades)
        m_lstGrade->addItem(QString::fromLatin1(grade.name));
    m_lstGrade->setCurrentRow(m_case.gradeIndex);
    CModalDialog::OnInitDialog();
    m_edition->OnInitDialog();
    ShowCurrentCapForm();
    FindControl(this, kIdOk)->setFocus(Qt::OtherFocusReason);
}

void CCapInputDlg::ShowCurrentCapForm()
{
    if (QAbstractButton* current = m_capFormButtons->button(m_case.capForm)) {
        current->setChecked(true);
        return;
    }
    // A code outside the table: no button is pressed; an exclusive group cannot release
    // its checked button by itself.
    m_capFormButtons->setExclusive(false);
    for (QAbstractButton* button : m_capFormButtons->buttons())
        button->setChecked(false);
    m_capFormButtons->setExclusive(true);
}

bool CCapInputDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_formGroup && event->type() == QEvent::Shortcut) {
        QAbstractButton* current = m_capFormButtons->checkedButton();
        (current ? current : m_capFormButtons->buttons().first())
            ->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button && event->type() == QEvent::KeyPress && m_capFormButtons->id(button) != -1)
        return MoveCapFormChoice(*button, static_cast<QKeyEvent*>(event)->key());
    return CModalDialog::eventFilter(watched, event);
}

bool CCapInputDlg::MoveCapFormChoice(QAbstractButton& from, int key)
{
    int step = 0;
    if (key == Qt::Key_Right || key == Qt::Key_Down)
        step = 1;
    else if (key == Qt::Key_Left || key == Qt::Key_Up)
        step = -1;
    if (step == 0)
        return false;
    // As in a group of radio buttons: the next or previous form in the table, round the end.
    const QList<QAbstractButton*> buttons = m_capFormButtons->buttons();
    const auto count = buttons.size();
    QAbstractButton* next = buttons[(buttons.indexOf(&from) + step + count) % count];
    next->setFocus(Qt::TabFocusReason);
    next->click();
    return true;
}

void CCapInputDlg::OnCapFormChosen(int code)
{
    m_case.capForm = code;
}

void CCapInputDlg::OnOK()
{
    // The list always keeps a current row; should it have none, the grade stays.
    if (m_lstGrade->currentRow() >= 0)
        m_case.gradeIndex = m_lstGrade->currentRow();
    m_edition->TakeChoices();
    if (!UpdateData(true))
        return;
    // The calculation could not design for a size, ratio or force that is not positive:
    // say so here, where it was typed, in the words the calculation uses.
    if (const std::optional<InputProblem> problem = FindInputFieldProblem(m_case)) {
        ShowKelmoraMessage(this, QString::fromStdString(problem->message));
        QWidget* field = FindControl(this, EditOf(problem->field));
        field->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
        return;
    }
    EndDialog(kIdOk);
}

void CCapInputDlg::ExchangePileForce(CDataExchange& exchange)
{
    if (exchange.SaveAndValidate() && m_case.edition == CodeEdition::Jgj94_2008)
        return;
    exchange.Double(kIdcPileForce, m_case.R);
}

void CCapInputDlg::ExchangeCurrentCode(CDataExchange& exchange)
{
    m_edition->Exchange(exchange);
}

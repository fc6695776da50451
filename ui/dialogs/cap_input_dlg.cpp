#include "ui/dialogs/cap_input_dlg.h"

#include "document/ui_operations.h"
#include "ui/dialogs/cap_form_pictures.h"
#include "ui/dialogs/cap_form_table.h"
#include "ui/dialogs/dialog_ids.h"

#include <QAbstractButton>
#include <QButtonGroup>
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
    "选择承台形式及尺寸（方桩）",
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
    "选择承台形式及尺寸（圆桩）",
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

QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

CCapInputDlg::CCapInputDlg(PileKind kind, DesignCase& designCase, QWidget* parent)
    : CModalDialog(TemplateOf(kind).dialogId, Text(TemplateOf(kind).title), TemplateOf(kind).width,
        TemplateOf(kind).height, parent)
    , m_case(designCase)
    , m_kind(kind)
{
    CreateControls();
}

void CCapInputDlg::CreateControls()
{
    const CapInputTemplate& layout = TemplateOf(m_kind);
    AddOkCancel(Text("确定"), kOkRect, Text("取消"), kCancelRect);
    AddGroupBox(Text("承台形式"), layout.formGroup);
    CreateCapFormButtons();
    AddGroupBox(Text("混凝土"), layout.concreteGroup);
    CreateGradeList();
    AddGroupBox(Text("柱截面尺寸(m)"), layout.sectionGroup);
    AddLabel(Text("柱宽"), layout.widthLabel);
    AddEdit(kIdcColumnWidth, layout.widthEdit);
    AddLabel(Text("柱高"), layout.heightLabel);
    AddEdit(kIdcColumnHeight, layout.heightEdit);
    AddGroupBox(Text("桩尺寸d(m)"), kPileSizeGroup);
    AddEdit(kIdcPileSize, kPileSizeEdit);
    AddGroupBox(Text("桩距D/桩尺寸d"), layout.spacingGroup);
    AddEdit(kIdcSpacingRatio, kSpacingEdit);
    AddGroupBox(Text("单桩承载力设计值(kN)"), kForceGroup);
    AddEdit(kIdcPileForce, kForceEdit);
    AddGroupBox(Text("桩心至承台边c/桩尺寸d"), layout.edgeGroup);
    AddEdit(kIdcEdgeRatio, kEdgeEdit);
    SetTabOrder();
}

void CCapInputDlg::CreateCapFormButtons()
{
    m_capFormButtons = new QButtonGroup(this);
    m_capFormButtons->setExclusive(true);
    for (const CapFormButton& entry : kCapFormButtons) {
        QPushButton* button = AddPushButton(
            entry.buttonId, Text(CapFormCaption(entry.code)), CapFormButtonRect(entry, m_kind));
        button->setCheckable(true);
        // Enter always presses OK, and Tab passes the buttons by.
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::ClickFocus);
        m_capFormButtons->addButton(button, entry.code);

        AddCapFormPicture(entry);
    }
    connect(m_capFormButtons, &QButtonGroup::idClicked, this, &CCapInputDlg::OnCapFormClicked);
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
    picture->setGeometry(QRect(QPoint(0, 0), QSize(size.width, size.height))
                             .translated(area.center() - QPoint(size.width / 2, size.height / 2)));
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
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(FindControl(this, order[i - 1]), FindControl(this, order[i]));
}

void CCapInputDlg::OnInitDialog()
{
    m_lstGrade->clear();
    for (const ConcreteGrade& grade : kConcreteGrades)
        m_lstGrade->addItem(QString::fromLatin1(grade.name));
    m_lstGrade->setCurrentRow(m_case.gradeIndex);
    CModalDialog::OnInitDialog();
    ReleaseCapFormButtons();
    FindControl(this, kIdOk)->setFocus(Qt::OtherFocusReason);
}

void CCapInputDlg::ReleaseCapFormButtons()
{
    // The current form shows in the plan behind the dialog, so no button opens pressed;
    // an exclusive group cannot release its checked button by itself.
    m_capFormButtons->setExclusive(false);
    for (QAbstractButton* button : m_capFormButtons->buttons())
        button->setChecked(false);
    m_capFormButtons->setExclusive(true);
}

void CCapInputDlg::OnCapFormClicked(int code)
{
    m_case.capForm = code;
}

void CCapInputDlg::OnOK()
{
    // The list always keeps a current row; should it have none, the grade stays.
    if (m_lstGrade->currentRow() >= 0)
        m_case.gradeIndex = m_lstGrade->currentRow();
    CModalDialog::OnOK();
}

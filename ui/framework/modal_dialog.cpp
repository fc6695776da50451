#include "ui/framework/modal_dialog.h"

#include "document/ui_operations.h"
#include "ui/framework/dialog_number.h"
#include "ui/framework/message_box.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <cmath>

CModalDialog::CModalDialog(
    int dialogId, const QString& title, int widthUnits, int heightUnits, QWidget* parent)
    : QDialog(parent)
    , m_nDialogId(dialogId)
    , m_units(DialogFont())
{
    setFont(DialogFont());
    setWindowTitle(title);
    setFixedSize(m_units.ToPixelsX(widthUnits), m_units.ToPixelsY(heightUnits));
    setModal(true);
}

int CModalDialog::DoModal()
{
    OnInitDialog();
    return exec() == kIdOk ? kIdOk : kIdCancel;
}

bool CModalDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange exchange(*this, saveAndValidate);
    DoDataExchange(exchange);
    return !exchange.Failed();
}

void CModalDialog::OnInitDialog()
{
    UpdateData(false);
}

void CModalDialog::DoDataExchange(CDataExchange&)
{
}

void CModalDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(kIdOk);
}

void CModalDialog::OnCancel()
{
    EndDialog(kIdCancel);
}

void CModalDialog::EndDialog(int result)
{
    done(result);
}

void CModalDialog::reject()
{
    OnCancel();
}

void CModalDialog::accept()
{
    OnOK();
}

QPushButton* CModalDialog::AddPushButton(int id, const QString& caption, DialogRect rect)
{
    auto* button = new QPushButton(caption, this);
    SetControlId(button, id);
    button->setGeometry(m_units.ToPixels(rect));
    return button;
}

QLineEdit* CModalDialog::AddEdit(int id, DialogRect rect, bool readOnly)
{
    auto* edit = new QLineEdit(this);
    SetControlId(edit, id);
    edit->setGeometry(m_units.ToPixels(rect));
    edit->setReadOnly(readOnly);
    if (readOnly) {
        // Grey like the dialog, as read-only edits are on the desktop, so that the one
        // edit the user may change stands out.
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        edit->setPalette(palette);
    }
    return edit;
}

void CModalDialog::SetFieldName(int id, const QString& name)
{
    Edit(id)->setProperty(kFieldNameProperty, name);
    // Its label stands beside it or as a group's title, which assistive technology does not
    // tie to the edit: the edit is named itself.
    Edit(id)->setAccessibleName(name);
}

QLabel* CModalDialog::AddLabel(const QString& text, DialogRect rect, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, this);
    label->setGeometry(m_units.ToPixels(rect));
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

QGroupBox* CModalDialog::AddGroupBox(const QString& title, DialogRect rect)
{
    // A frame drawn behind its neighbours, not their parent: the controls keep their
    // dialog coordinates, as in the dialog templates.
    auto* group = new QGroupBox(title, this);
    group->setGeometry(m_units.ToPixels(rect));
    group->setFocusPolicy(Qt::NoFocus);
    group->lower();
    return group;
}

void CModalDialog::AddOkCancel(const QString& okCaption, DialogRect okRect,
    const QString& cancelCaption, DialogRect cancelRect)
{
    QPushButton* ok = AddPushButton(kIdOk, okCaption, okRect);
    QPushButton* cancel = AddPushButton(kIdCancel, cancelCaption, cancelRect);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CModalDialog::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CModalDialog::OnCancel);
}

QLineEdit* CModalDialog::Edit(int id) const
{
    return qobject_cast<QLineEdit*>(FindControl(this, id));
}

CDataExchange::CDataExchange(CModalDialog& dialog, bool saveAndValidate)
    : m_dialog(dialog)
    , m_bSaveAndValidate(saveAndValidate)
{
}

void CDataExchange::Double(int editId, double& value)
{
    if (m_bFailed)
        return;
    QLineEdit* edit = EditById(editId);
    if (!m_bSaveAndValidate) {
        edit->setText(FormatDialogNumber(value));
        return;
    }
    // An edit left as it was shown keeps the member's exact value, beyond the 15 digits
    // the text holds.
    if (std::isfinite(value) && edit->text() == FormatDialogNumber(value))
        return;
    // The document's reading, which the page's dialogs take too.
    const EntryReading reading = ReadEntry(edit->text().toStdString());
    if (!reading.number) {
        Fail(edit, reading.decimalComma ? kDecimalCommaMessage : kNumberNeededMessage);
        return;
    }
    value = *reading.number;
}

void CDataExchange::DisplayDouble(int editId, double value)
{
    if (!m_bFailed && !m_bSaveAndValidate)
        EditById(editId)->setText(FormatDialogNumber(value));
}

QLineEdit* CDataExchange::EditById(int editId) const
{
    QLineEdit* edit = qobject_cast<QLineEdit*>(FindControl(&m_dialog, editId));
    Q_ASSERT_X(edit, "CDataExchange", "no edit with this id");
    return edit;
}

void CDataExchange::Fail(QLineEdit* edit, const char* message)
{
    m_bFailed = true;
    const QString name = edit->property(kFieldNameProperty).toString();
    const QString text = QCoreApplication::translate("CModalDialog", message);
    ShowKelmoraMessage(&m_dialog,
        name.isEmpty() ? text
                       : QCoreApplication::translate("CModalDialog", "%1：%2").arg(name, text));
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

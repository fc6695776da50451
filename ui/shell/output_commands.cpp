#include "ui/shell/output_commands.h"

#include "document/kelmora_doc.h"
#include "output/calculation_sheet.h"
#include "output/plan_export.h"
#include "ui/framework/message_box.h"
#include "ui/framework/print_preview.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileDialog>
#include <QRegularExpression>
#include <optional>

namespace {

//! Qt's own save dialog, the same on every desktop, so that it reads alike everywhere and
//! tests can answer it; it asks before replacing an existing file.
void SetUpSaveDialog(QFileDialog& dialog, const QStringList& filters, const QString& name)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectFile(name);
}

std::optional<QString> ChosenPath(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

QString Text(const char* source)
{
    return QCoreApplication::translate("COutputCommands", source);
}

//! The extension a filter such as "SVG 矢量图 (*.svg)" stands for, without the dot.
QString FilterSuffix(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

//! The plan's save dialog: a name typed without an extension gets that of the chosen file
//! type before the dialog looks for an existing file, so that the question whether to
//! replace it names the file that is written.
class PlanSaveDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        setDefaultSuffix(FilterSuffix(selectedNameFilter()));
        QFileDialog::accept();
    }
};

} // namespace

COutputCommands::COutputCommands(const CKelmoraDoc& document, QWidget* parent)
    : m_document(document)
    , m_parent(parent)
{
}

bool COutputCommands::OnCommand(int id)
{
    switch (id) {
    case kIdExportSheet:
        OnExportSheet();
        return true;
    case kIdPrintSheet:
        OnPrintSheet();
        return true;
    case kIdExportPlan:
        OnExportPlan();
        return true;
    default:
        return false;
    }
}

bool COutputCommands::HasCalculation() const
{
    if (m_document.HasResult())
        return true;
    ShowKelmoraMessage(m_parent, Text(kNoCalculationMessage));
    return false;
}

void COutputCommands::OnExportSheet()
{
    if (!HasCalculation())
        return;
    QFileDialog dialog(m_parent, QCoreApplication::translate("COutputCommands", "导出计算书"));
    SetUpSaveDialog(dialog, { Text(kSheetFileFilter) }, QString::fromLatin1(kSheetFileName));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const std::optional<QString> path = ChosenPath(dialog);
    if (!path)
        return;
    QString error;
    if (!WriteCalculationSheet(*path, m_document.LastResult(), QDate::currentDate(), error))
        ShowKelmoraMessage(m_parent, error);
}

void COutputCommands::OnPrintSheet()
{
    if (!HasCalculation())
        return;
    // A copy and one date for every page the preview and the printer ask for.
    const CapResultRecord record = m_document.LastResult();
    const QDate date = QDate::currentDate();
    QString error;
    if (!ShowPrintPreview(
            m_parent, QCoreApplication::translate("COutputCommands", "打印计算书"),
            [](QPagedPaintDevice& printer) { SetUpSheetPage(printer); },
            [this, &record, &date](QPagedPaintDevice& printer) {
                if (!PaintCalculationSheet(printer, record, date))
                    ShowKelmoraMessage(m_parent,
                        QCoreApplication::translate(
                            "COutputCommands", "无法打印计算书：打印机未能开始打印。"));
            },
            error))
        ShowKelmoraMessage(m_parent, error);
}

void COutputCommands::OnExportPlan()
{
    PlanSaveDialog dialog(m_parent, QCoreApplication::translate("COutputCommands", "导出平面图"));
    SetUpSaveDialog(
        dialog, PlanExportFilter().split(QStringLiteral(";;")), QString::fromLatin1(kPlanFileName));
    const std::optional<QString> chosen = ChosenPath(dialog);
    if (!chosen)
        return;
    const QString path = PlanPathForFilter(*chosen, dialog.selectedNameFilter());
    QString error;
    if (!ExportPlan(path, m_document.CurrentPileKind(), m_document.CurrentCase(), error))
        ShowKelmoraMessage(m_parent, error);
}

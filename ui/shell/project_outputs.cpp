#include "ui/shell/project_outputs.h"

#include "document/file_io.h"
#include "output/project_book.h"
#include "plan/project_drawing.h"
#include "ui/framework/file_dialogs.h"
#include "ui/framework/message_box.h"
#include "ui/framework/print_preview.h"
#include "ui/shell/project_document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

CProjectOutputs::CProjectOutputs(const CProjectDocument& document, QWidget* parent)
    : m_document(document)
    , m_parent(parent)
{
}

bool CProjectOutputs::OnCommand(int id)
{
    switch (id) {
    case kIdExportSchedulePdf:
        OnExportSchedulePdf();
        return true;
    case kIdExportBook:
        OnExportBook();
        return true;
    case kIdPrintBook:
        OnPrintBook();
        return true;
    case kIdExportProjectDxf:
        OnExportDxf();
        return true;
    default:
        return false;
    }
}

bool CProjectOutputs::HasCaps() const
{
    if (m_document.CapCount() > 0)
        return true;
    ShowKelmoraMessage(m_parent,
        QCoreApplication::translate(
            "CProjectOutputs", "工程中还没有承台。请先在承台列表中添加承台。"));
    return false;
}

void CProjectOutputs::OnExportSchedulePdf()
{
    const std::optional<QString> path
        = ChooseSavePath(m_parent, QCoreApplication::translate("CProjectOutputs", "导出承台表"),
            { QCoreApplication::translate("CProjectOutputs", "PDF文件 (*.pdf)") },
            m_document.DisplayName() + QStringLiteral("-承台表.pdf"), QStringLiteral("pdf"));
    QString error;
    if (path
        && !WriteSchedulePdf(*path, m_document.GetProject(),
            { m_document.DisplayName(), QDate::currentDate() }, error))
        ShowKelmoraMessage(m_parent, error);
}

void CProjectOutputs::OnExportBook()
{
    if (!HasCaps())
        return;
    if (const std::optional<QString> problem = FindBookProblem(m_document.GetProject())) {
        ShowKelmoraMessage(m_parent, *problem);
        return;
    }
    const std::optional<QString> path
        = ChooseSavePath(m_parent, QCoreApplication::translate("CProjectOutputs", "导出计算书册"),
            { QCoreApplication::translate("CProjectOutputs", "PDF文件 (*.pdf)") },
            m_document.DisplayName() + QStringLiteral("-计算书.pdf"), QStringLiteral("pdf"));
    QString error;
    if (path
        && !WriteProjectBook(*path, m_document.GetProject(),
            { m_document.DisplayName(), QDate::currentDate() }, error))
        ShowKelmoraMessage(m_parent, error);
}

void CProjectOutputs::OnPrintBook()
{
    if (!HasCaps())
        return;
    if (const std::optional<QString> problem = FindBookProblem(m_document.GetProject())) {
        ShowKelmoraMessage(m_parent, *problem);
        return;
    }
    // One copy and one date for every time the preview paints the pages.
    const Project project = m_document.GetProject();
    const BookTitle title { m_document.DisplayName(), QDate::currentDate() };
    QString error;
    if (!ShowPrintPreview(
            m_parent, QCoreApplication::translate("CProjectOutputs", "打印计算书册"),
            [](QPagedPaintDevice&) {},
            [this, &project, &title](QPagedPaintDevice& printer) {
                if (!PaintProjectBook(printer, project, title))
                    ShowKelmoraMessage(m_parent,
                        QCoreApplication::translate(
                            "CProjectOutputs", "无法打印计算书册：打印机未能开始打印。"));
            },
            error))
        ShowKelmoraMessage(m_parent, error);
}

void CProjectOutputs::OnExportDxf()
{
    if (!HasCaps())
        return;
    const std::optional<QString> path
        = ChooseSavePath(m_parent, QCoreApplication::translate("CProjectOutputs", "导出工程平面图"),
            { QCoreApplication::translate("CProjectOutputs", "DXF图形 (*.dxf)") },
            m_document.DisplayName() + QStringLiteral("-平面图.dxf"), QStringLiteral("dxf"));
    if (!path)
        return;
    std::string error;
    ReplacingFile file;
    if (!file.Open(QFile::encodeName(*path).toStdString(), error)
        || !WriteProjectDxf(m_document.GetProject(), file, error) || !file.Commit(error))
        ShowKelmoraMessage(m_parent,
            QCoreApplication::translate("CProjectOutputs", "无法写入文件“%1”：%2")
                .arg(QDir::toNativeSeparators(*path), QString::fromStdString(error)));
}

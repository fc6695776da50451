#include "output/plan_export.h"

#include "document/app_title.h"
#include "output/drawing_painter.h"
#include "output/file_output.h"
#include "output/output_messages.h"
#include "output/png_encoder.h"
#include "plan/drawing_svg.h"
#include "plan/plan_drawing.h"
#include "plan/plan_dxf.h"
#include "plan/plan_file_types.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr double kPdfPageMargin = 15; // [mm]

//! The extensions of the plan's file types, in their order.
QStringList PlanExtensions()
{
    QStringList extensions;
    for (const PlanFileType& type : kPlanFileTypes)
        extensions << QLatin1String(type.extension);
    return extensions;
}

bool EncodePlan(const QString& suffix, PileKind pileKind, const DesignCase& designCase,
    const std::vector<BarGroup>& bars, QByteArray& bytes, QString& error)
{
    if (suffix == QLatin1String("png")) {
        bytes = PlanPng(pileKind, designCase, bars);
    } else if (suffix == QLatin1String("svg")) {
        bytes = PlanSvg(pileKind, designCase, bars);
    } else if (suffix == QLatin1String("pdf")) {
        bytes = PlanPdf(pileKind, designCase, bars);
    } else if (suffix == QLatin1String("dxf")) {
        std::string reason;
        const std::string dxf = CapPlanDxf(pileKind, designCase, reason, bars);
        if (dxf.empty()) {
            error = DxfNotMadeReason(QString::fromStdString(reason));
            return false;
        }
        bytes = QByteArray::fromStdString(dxf);
    } else {
        error = UnsupportedPlanTypeReason(suffix, PlanExtensions());
        return false;
    }
    if (bytes.isEmpty()) {
        error = PlanNotMadeReason();
        return false;
    }
    return true;
}

} // namespace

QString PlanExportFilter()
{
    QStringList filters;
    for (const PlanFileType& type : kPlanFileTypes) {
        filters << QStringLiteral("%1 (*.%2)")
                       .arg(QCoreApplication::translate("PlanExport", type.description),
                           QLatin1String(type.extension));
    }
    return filters.join(QStringLiteral(";;"));
}

QString PlanPathForFilter(const QString& path, const QString& selectedFilter)
{
    if (FindPlanFileType(path.toStdString()) != nullptr)
        return path;
    for (const PlanFileType& type : kPlanFileTypes) {
        const QString suffix = QLatin1String(type.extension);
        if (selectedFilter.contains(QStringLiteral("*.") + suffix))
            return path + QLatin1Char('.') + suffix;
    }
    return path;
}

QByteArray PlanPng(
    PileKind pileKind, const DesignCase& designCase, const std::vector<BarGroup>& bars)
{
    const PlanDrawing drawing = ComposePlanDrawing(pileKind, designCase, kPlanPageFrame, bars);
    return EncodePng(RenderPlanDrawing(drawing));
}

QByteArray PlanSvg(
    PileKind pileKind, const DesignCase& designCase, const std::vector<BarGroup>& bars)
{
    return QByteArray::fromStdString(CapPlanSvg(pileKind, designCase, bars));
}

QByteArray PlanPdf(
    PileKind pileKind, const DesignCase& designCase, const std::vector<BarGroup>& bars)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QStringLiteral("承台平面图"));
    writer.setCreator(QString::fromUtf8(kAppTitle) + QStringLiteral(" " KELMORA_VERSION));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
        QMarginsF(kPdfPageMargin, kPdfPageMargin, kPdfPageMargin, kPdfPageMargin),
        QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    // True to scale: the drawing's millimetres are the page's, centred within its margins.
    const PlanDrawing drawing = ComposePlanDrawing(pileKind, designCase, kPlanPageFrame, bars);
    const PaperSize page = DrawingPageSize(drawing);
    const double unitsPerMm = writer.logicalDpiX() / 25.4;
    const QPointF topLeft((writer.width() - page.width * unitsPerMm) / 2,
        (writer.height() - page.height * unitsPerMm) / 2);
    PaintPlanDrawing(painter, drawing, topLeft, unitsPerMm);
    painter.end();
    return bytes;
}

bool ExportPlan(const QString& path, PileKind pileKind, const DesignCase& designCase,
    QString& error, const std::vector<BarGroup>& bars)
{
    QByteArray bytes;
    QString reason;
    if (!EncodePlan(
            QFileInfo(path).suffix().toLower(), pileKind, designCase, bars, bytes, reason)) {
        error = CannotWriteMessage(path, reason);
        return false;
    }
    return WriteOutputFile(path, bytes, error);
}

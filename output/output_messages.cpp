#include "output/output_messages.h"

#include <QCoreApplication>
#include <QDir>

QString CannotWriteMessage(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("OutputMessages", "无法写入文件“%1”：%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString PdfNotMadeReason()
{
    return QCoreApplication::translate("OutputMessages", "无法生成 PDF");
}

QString NoCapsReason()
{
    return QCoreApplication::translate("OutputMessages", "工程中还没有承台");
}

QString SheetNotMadeReason()
{
    return QCoreApplication::translate("OutputMessages", "无法生成计算书。");
}

QString PlanNotMadeReason()
{
    return QCoreApplication::translate("OutputMessages", "无法生成平面图。");
}

QString DxfNotMadeReason(const QString& reason)
{
    return QCoreApplication::translate("OutputMessages", "无法生成 DXF 图形：%1").arg(reason);
}

QString UnsupportedPlanTypeReason(const QString& suffix, const QStringList& extensions)
{
    // ".png、.svg、.pdf 或 .dxf"
    QString types;
    for (qsizetype i = 0; i < extensions.size(); ++i) {
        if (i > 0)
            types += i + 1 < extensions.size()
                ? QCoreApplication::translate("OutputMessages", "、")
                : QCoreApplication::translate("OutputMessages", " 或 ");
        types += QLatin1Char('.') + extensions[i];
    }
    return QCoreApplication::translate(
        "OutputMessages", "不支持的文件类型“%1”，平面图可导出为 %2 文件。")
        .arg(suffix.isEmpty() ? QCoreApplication::translate("OutputMessages", "（无扩展名）")
                              : QLatin1Char('.') + suffix,
            types);
}

QString BookRefusedMessage(const QString& capName, const QString& reason)
{
    return QCoreApplication::translate(
        "OutputMessages", "计算书册未生成：承台“%1”不予计算。%2请先在工程中修改此承台。")
        .arg(capName, reason);
}

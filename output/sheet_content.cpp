#include "output/sheet_content.h"

#include "engine/cap_steel.h"
#include "engine/column_punch.h"
#include "engine/corner_pile.h"
#include "engine/shear.h"
#include "plan/draw_cap_plan.h"

#include <cmath>

namespace {

const QString kNone = QStringLiteral("—");

//! A fixed-point number in the C locale's notation, or "—" when it is not finite.
QString Fixed(double value, int decimals)
{
    return std::isfinite(value) ? QString::number(value, 'f', decimals) : kNone;
}

//! A number as the plan writes its inputs (%g, six significant digits).
QString G(double value)
{
    return QString::fromStdString(FormatG(value));
}

QString Depth(double h0)
{
    return Fixed(h0, 3) + (std::isfinite(h0) ? QStringLiteral(" m") : QString());
}

QString Area(double area)
{
    return Fixed(area, 1) + (std::isfinite(area) ? QStringLiteral(" mm²") : QString());
}

QList<QStringList> InputRows(const DesignCase& source, const DesignArguments& arguments)
{
    const bool round = source.pileKind == PileKind::Round;
    const ConcreteGrade& grade = source.Grade();
    return {
        { QStringLiteral("桩型：%1").arg(round ? QStringLiteral("圆桩") : QStringLiteral("方桩")),
            QStringLiteral("承台形式：%1（%2）")
                .arg(source.capForm)
                .arg(QString::fromUtf8(CapFormCaption(source.capForm))) },
        { QStringLiteral("混凝土：%1，ft = %2 kN/m²，fc = %3 kN/m²")
                .arg(QLatin1String(grade.name), G(grade.ft), G(grade.fc)) },
        { QStringLiteral("%1 d = %2 m")
                .arg(round ? QStringLiteral("桩径") : QStringLiteral("桩边长"), G(source.d)),
            QStringLiteral("等效方桩边长 a = %1 m（%2）")
                .arg(G(arguments.a), round ? QStringLiteral("0.8d") : QStringLiteral("d")) },
        { QStringLiteral("桩距 D/d = %1，D = %2 m").arg(G(source.spacingRatio), G(arguments.D)),
            QStringLiteral("桩心至承台边 c/d = %1，c = %2 m")
                .arg(G(source.edgeRatio), G(arguments.c)) },
        { QStringLiteral("柱截面 b × h = %1 m × %2 m").arg(G(source.b), G(source.h)),
            QStringLiteral("单桩承载力设计值 R = %1 kN").arg(G(source.R)) },
    };
}

//! The largest of the three depths by the calculation's own rule (strict comparisons, the
//! earlier check kept on equality), and the name of its check; NaN when one is missing.
double GoverningDepth(const DesignResult& result, QString& check)
{
    if (!std::isfinite(result.h0Corner) || !std::isfinite(result.h0Column)
        || !std::isfinite(result.h0Shear)) {
        return NAN;
    }
    double governing = result.h0Corner;
    check = QStringLiteral("角桩冲切");
    if (governing < result.h0Column) {
        governing = result.h0Column;
        check = QStringLiteral("整体冲切");
    }
    if (result.h0Shear > governing) {
        governing = result.h0Shear;
        check = QStringLiteral("剪切");
    }
    return governing;
}

QStringList DepthLines(const DesignResult& result)
{
    QString check;
    const double governing = GoverningDepth(result, check);
    return {
        QStringLiteral("角桩冲切所需 h0 = %1").arg(Depth(result.h0Corner)),
        QStringLiteral("整体冲切所需 h0 = %1").arg(Depth(result.h0Column)),
        QStringLiteral("剪切所需 h0 = %1").arg(Depth(result.h0Shear)),
        std::isfinite(governing)
            ? QStringLiteral("控制高度 h0 = %1（%2）").arg(Depth(governing), check)
            : QStringLiteral("控制高度 h0 = —（有一项验算无解）"),
        QStringLiteral("选用 h0 = %1").arg(Depth(result.h0Selected)),
    };
}

SheetCheckRow CheckRow(const QString& check, double capacity, double R)
{
    SheetCheckRow row { check, Fixed(capacity, 1), kNone, QStringLiteral("不满足"), true };
    if (!std::isfinite(capacity)) {
        row.verdict = kNone; // no depth to check at
        row.exceeded = false;
    } else if (capacity > 0) {
        const double utilisation = R / capacity;
        row.utilisation = Fixed(utilisation, 3);
        row.exceeded = utilisation > 1.0;
        if (!row.exceeded)
            row.verdict = QStringLiteral("满足");
    }
    if (std::isfinite(capacity))
        row.capacity += QStringLiteral(" kN");
    return row;
}

QStringList SteelLines(const DesignArguments& args, double h0)
{
    const SteelAreas steel = CapSteel(args.R, args.n, args.b, args.h, args.D, h0);
    if (args.n == 3) {
        return { QStringLiteral("Asx = %1（底边钢筋，沿三角形底边）").arg(Area(steel.Asx)),
            QStringLiteral("Asy = %1（腰边钢筋，沿两腰各）").arg(Area(steel.Asy)) };
    }
    return { QStringLiteral("Asx = %1（x 向钢筋，沿柱宽 b 方向）").arg(Area(steel.Asx)),
        QStringLiteral("Asy = %1（y 向钢筋，沿柱高 h 方向）").arg(Area(steel.Asy)) };
}

} // namespace

SheetContent ComposeSheet(const CapResultRecord& record, const QDate& date)
{
    const DesignCase& source = record.inputs.source;
    const DesignArguments args = DeriveArguments(source);
    const double h0 = record.result.h0Selected;

    SheetContent sheet;
    sheet.title = QStringLiteral("桩承台计算书");
    sheet.program = QStringLiteral("承台计算 " KELMORA_VERSION);
    sheet.date = date.toString(Qt::ISODate);
    sheet.inputs = InputRows(source, args);
    sheet.depths = DepthLines(record.result);
    sheet.checksHeading = QStringLiteral("选用 h0 = %1 时的承载力").arg(Depth(h0));
    const auto capacity = [&](auto check, double strength) {
        return check(args.n, args.a, args.b, args.h, args.c, args.D, h0, strength);
    };
    sheet.checks = {
        CheckRow(QStringLiteral("角桩冲切"), capacity(CornerPileCapacity, args.ft), args.R),
        CheckRow(QStringLiteral("整体冲切"), capacity(ColumnPunchCapacity, args.ft), args.R),
        CheckRow(QStringLiteral("剪切"), capacity(ShearCapacity, args.fc), args.R),
    };
    sheet.steel = SteelLines(args, h0);
    sheet.basis = QStringLiteral(
        "计算依据：承台的角桩冲切、整体冲切和剪切按原《建筑桩基技术规范》JGJ 94-94 的公式计算；"
        "受力钢筋为 II 级钢筋（fy = 310 N/mm²），As = M / (0.9 fy h0)。"
        // The depth search stops within 3 % of R and cuts to whole millimetres, so at a
        // required depth itself the check may read slightly above 1.
        "所需 h0 由迭代求得（承载力与 R 相差小于 3%）并截至毫米，"
        "故在所需 h0 处 R / 承载力可略大于 1。");
    return sheet;
}

CapResultRecord CalculateResultRecord(const DesignCase& designCase, std::optional<double> h0)
{
    const DesignArguments args = DeriveArguments(designCase);
    CapResultRecord record;
    record.inputs = { args.D, args.c, args.h, args.b, args.n, args.R, designCase };
    record.result = CalculateDesign(designCase);
    if (h0) {
        const SteelAreas steel = CapSteel(args.R, args.n, args.b, args.h, args.D, *h0);
        record.result.h0Selected = *h0;
        record.result.Asx = steel.Asx;
        record.result.Asy = steel.Asy;
    }
    return record;
}

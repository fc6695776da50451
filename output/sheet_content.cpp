#include "output/sheet_content.h"

#include "document/app_title.h"
#include "document/number_entry.h"
#include "document/result_notes.h"
#include "engine/evaluation_bars.h"
#include "engine/jgj94_94/design.h"
#include "output/sheet_sections.h"
#include "plan/draw_cap_plan.h"

#include <cmath>

namespace {

const QString kNone = QStringLiteral("—");

//! A fixed-point number as printf and the results row write it, or "—" when it is not
//! finite: a depth of 1.0625 m is 1.062 here as in the row.
QString Fixed(double value, int decimals)
{
    return std::isfinite(value) ? QString::fromStdString(FormatFixedNumber(value, decimals))
                                : kNone;
}

//! An input or a force as the input dialog shows it (up to 15 significant digits): an R of
//! 2000.125 kN reads 2000.125, in the inputs and in the checks alike.
QString G(double value)
{
    return QString::fromStdString(FormatEntryNumber(value));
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
    const char* grade = source.Grade().name;
    return {
        { QStringLiteral("桩型：%1").arg(round ? QStringLiteral("圆桩") : QStringLiteral("方桩")),
            QStringLiteral("承台形式：%1（%2）")
                .arg(source.capForm)
                .arg(QString::fromUtf8(CapFormCaption(source.capForm))) },
        { QStringLiteral("混凝土：%1，ft = %2 kN/m²，fc = %3 kN/m²")
                .arg(QLatin1String(grade), G(arguments.ft), G(arguments.fc)) },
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

QStringList DepthLines(const DesignEvaluation& evaluation)
{
    QStringList lines;
    for (const CheckResult& check : evaluation.checks) {
        lines << QStringLiteral("%1所需 h0 = %2")
                     .arg(QString::fromUtf8(CheckName(check.kind)), Depth(check.h0Required));
    }
    if (evaluation.governing >= 0) {
        const CheckResult& governing = evaluation.checks[evaluation.governing];
        lines << QStringLiteral("控制高度 h0 = %1（%2）")
                     .arg(Depth(evaluation.h0Governing),
                         QString::fromUtf8(CheckName(governing.kind)));
    } else {
        lines << QStringLiteral("控制高度 h0 = —（有一项验算无解）");
    }
    lines << QStringLiteral("选用 h0 = %1").arg(Depth(evaluation.h0Evaluated));
    return lines;
}

SheetCheckRow CheckRow(const CheckResult& check)
{
    QString name = QString::fromUtf8(CheckName(check.kind));
    if (!check.clause.empty())
        name += QStringLiteral("（%1）").arg(QString::fromStdString(check.clause));
    const QString unit = QLatin1Char(' ') + QString::fromStdString(check.unit);
    SheetCheckRow row { name, kNone, G(check.demand) + unit, kNone,
        QString::fromUtf8(VerdictText(check)), check.verdict == CheckVerdict::Fails, {} };
    if (std::isfinite(check.capacity)) {
        row.capacity = Fixed(check.capacity, 1) + unit;
        row.utilisation = Fixed(check.utilisation, 3);
    } else {
        row.verdict = kNone; // no depth to check at
        row.exceeded = false;
    }
    for (const CheckTerm& term : check.terms) {
        row.terms << QStringLiteral("%1 = %2 %3")
                         .arg(QString::fromStdString(term.symbol), G(term.value),
                             QString::fromStdString(term.unit))
                         .trimmed();
    }
    return row;
}

//! A check of the current code: its force and capacity to 0.1 kN, its formula and rule for the
//! form, what governs it, and its intermediate values; a check the code does not ask for
//! says so and why.
SheetCheckRow CurrentCodeCheckRow(CapForm form, const CheckResult& check)
{
    SheetCheckRow row = CheckRow(check);
    row.method = CheckMethod(form, check.kind);
    row.detail = QString::fromStdString(check.detail);
    if (!check.required) {
        row.demand = kNone;
        row.verdict = QString::fromUtf8(VerdictText(check));
        row.terms.clear();
        return row;
    }
    row.demand = Fixed(check.demand, 1) + QLatin1Char(' ') + QString::fromStdString(check.unit);
    row.detail = QStringLiteral("控制：") + row.detail;
    row.terms = TermLines(check.terms);
    return row;
}

QStringList CurrentCodeDepthLines(const DesignEvaluation& evaluation)
{
    QStringList lines;
    for (const CheckResult& check : evaluation.checks) {
        const QString name = QString::fromUtf8(CheckName(check.kind));
        lines << (check.required
                ? QStringLiteral("%1所需 h0 = %2").arg(name, Depth(check.h0Required))
                : QStringLiteral("%1：不需验算").arg(name));
    }
    QStringList common = DepthLines(evaluation);
    // The legacy lines of the governing and the selected depth, then the thickness.
    lines << common.mid(evaluation.checks.size());
    lines << QStringLiteral("承台厚度 h = %1").arg(Depth(evaluation.thickness));
    return lines;
}

SheetContent ComposeCurrentCodeSheet(const CapResultRecord& record, SheetContent sheet)
{
    const DesignCase& designCase = record.designCase;
    const DesignEvaluation& evaluation = record.evaluation;
    sheet.inputs = CurrentCodeInputRows(designCase);
    sheet.depths = CurrentCodeDepthLines(evaluation);
    sheet.demandHeading = QStringLiteral("作用力");
    sheet.utilisationHeading = QStringLiteral("利用率");
    sheet.checks.clear();
    for (const CheckResult& check : evaluation.checks)
        sheet.checks << CurrentCodeCheckRow(designCase.capForm, check);
    sheet.reactions = ReactionRows(designCase, evaluation);
    sheet.steel = CurrentCodeBendingLines(designCase, evaluation);
    sheet.bars = BarLines(CapBarsOf(designCase, evaluation));
    sheet.bars << DistributedBarLines(evaluation.deepBeam);
    sheet.barNotes.clear(); // each bar line says why
    sheet.notes.clear(); // the current code's own notes in place of the legacy ones
    for (const std::string& note : evaluation.notes)
        sheet.notes << QString::fromStdString(note);
    sheet.basis = CurrentCodeBasis();
    return sheet;
}

QStringList SteelLines(CapForm form, const SteelAreas& steel)
{
    if (form == 3) {
        return { QStringLiteral("Asx = %1（底边钢筋，沿三角形底边）").arg(Area(steel.Asx)),
            QStringLiteral("Asy = %1（腰边钢筋，沿两腰各）").arg(Area(steel.Asy)) };
    }
    return { QStringLiteral("Asx = %1（x 向钢筋，沿柱宽 b 方向）").arg(Area(steel.Asx)),
        QStringLiteral("Asy = %1（y 向钢筋，沿柱高 h 方向）").arg(Area(steel.Asy)) };
}

} // namespace

SheetContent ComposeSheet(const CapResultRecord& record, const QDate& date)
{
    const DesignCase& designCase = record.designCase;
    const DesignEvaluation& evaluation = record.evaluation;

    SheetContent sheet;
    sheet.title = QStringLiteral("桩承台计算书");
    sheet.program = QString::fromUtf8(kAppTitle) + QStringLiteral(" " KELMORA_VERSION);
    sheet.date = date.toString(Qt::ISODate);
    sheet.inputs = InputRows(designCase, DeriveArguments(designCase));
    sheet.depths = DepthLines(evaluation);
    sheet.checksHeading
        = QStringLiteral("选用 h0 = %1 时的承载力").arg(Depth(evaluation.h0Evaluated));
    sheet.demandHeading = QStringLiteral("R");
    sheet.utilisationHeading = QStringLiteral("R / 承载力");
    for (const CheckResult& check : evaluation.checks)
        sheet.checks << CheckRow(check);
    sheet.steel = SteelLines(designCase.capForm, evaluation.steel);
    const std::vector<BarGroup> groups = CapBarsOf(designCase, evaluation);
    sheet.bars = LegacyBarCells(groups);
    sheet.barNotes = BarNotes(groups);
    // What the dialog notes under the numbers, the sheet notes too: above all that negative
    // areas mean bars by detailing.
    for (const std::string& note : DescribeResult(designCase, evaluation).notes)
        sheet.notes << QString::fromStdString(note);
    sheet.basis = QStringLiteral(
        "计算依据：承台的角桩冲切、整体冲切和剪切按原《建筑桩基技术规范》JGJ 94-94 的公式计算；"
        "受力钢筋为 II 级钢筋（fy = 310 N/mm²），As = M / (0.9 fy h0)。"
        // The depth search stops within 3 % of R and cuts to whole millimetres, so at a
        // required depth itself the check may read slightly above 1.
        "所需 h0 由迭代求得（承载力与 R 相差小于 3%）并截至毫米，"
        "故在所需 h0 处 R / 承载力可略大于 1；在所需 h0 及以上时结论记为“满足（在求解精度内）”，"
        "只有低于所需 h0 时才记为“不满足”。");
    if (evaluation.edition == CodeEdition::Jgj94_2008)
        return ComposeCurrentCodeSheet(record, std::move(sheet));
    return sheet;
}

CapResultRecord CalculateResultRecord(const DesignCase& designCase, std::optional<double> h0)
{
    return { designCase, h0 ? EvaluateDesign(designCase, *h0) : EvaluateDesign(designCase) };
}

#include "document/number_entry.h"
#include "engine/cap_layout.h"
#include "engine/jgj94_2008/forms.h"
#include "engine/jgj94_2008/materials.h"
#include "engine/jgj94_2008/two_pile.h"
#include "output/sheet_sections.h"

#include <cmath>

namespace {

//! A number to a fixed count of decimals, the same in every locale; "—" when not finite.
QString Fixed(double value, int decimals)
{
    return std::isfinite(value) ? QString::fromStdString(FormatFixedNumber(value, decimals))
                                : QStringLiteral("—");
}

//! An input as the engineer typed it (up to 15 significant digits).
QString G(double value)
{
    return QString::fromStdString(FormatEntryNumber(value));
}

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

//! The formulas as the clauses write them, with the program's b (along x) and h (along y).
QString Formula(CapForm form, CheckKind kind)
{
    switch (kind) {
    case CheckKind::CornerPile:
        return form == 3 ? QStringLiteral(
                   "底部角桩 Nl ≤ β11(2c1 + a11)βhp·tan(θ1/2)·ft·h0，顶部角桩 Nl ≤ "
                   "β12(2c2 + a12)βhp·tan(θ2/2)·ft·h0，β = 0.56/(λ + 0.2)，λ = a/h0（0.25～1.0）。")
                         : QStringLiteral("Nl ≤ [β1x(c2 + a1y/2) + β1y(c1 + a1x/2)]βhp·ft·h0，"
                                          "β1 = 0.56/(λ1 + 0.2)，λ1 = a1/h0（0.25～1.0）。");
    case CheckKind::ColumnPunching:
        return QStringLiteral("Fl = F − ΣNi（冲切锥体内各桩），Fl ≤ 2[β0x(bc + a0y) + "
                              "β0y(hc + a0x)]βhp·ft·h0，hc = b（沿 x），bc = h（沿 y），"
                              "β0 = 0.84/(λ0 + 0.2)，λ0 = a0/h0（0.25～1.0）。");
    case CheckKind::DeepBeamBending:
        return QStringLiteral("M ≤ fy·As·z，z = αd(h0 − 0.5x)，αd = 0.80 + 0.04l0/h，l0 < h 时 "
                              "z = 0.6l0；α1·fc·b·x = fy·As，x < 0.2h0 时取 0.2h0，x ≤ ξb·h0"
                              "（GB 50010 G.0.2、6.2）。");
    case CheckKind::DeepBeamShear:
        return QStringLiteral(
            "V ≤ (10 + l0/h)βc·fc·b·h0/60（hw/b ≤ 4；hw/b ≥ 6 时为 7 + l0/h，其间内插；l0 < 2h "
            "时取 2h，G.0.3），V ≤ 1.75/(λ + 1)·ft·b·h0 + (l0/h − 2)/3·fyv·ρsv·b·h0 + "
            "(5 − l0/h)/6·fyh·ρsh·b·h0（l0/h < 2 时取 2；l0/h ≤ 2 时 λ = 0.25，否则 λ = a/h0，"
            "取 0.42l0/h − 0.58 ～ 0.92l0/h − 1.58，G.0.4-2）。");
    case CheckKind::Shear:
        break;
    }
    return QStringLiteral("V ≤ βhs·α·ft·b0·h0，α = 1.75/(λ + 1)，λ = a/h0（0.25～3），"
                          "βhs = (800/h0)^(1/4)（h0 取 800～2000 mm）。");
}

} // namespace

QList<QStringList> CurrentCodeInputRows(const DesignCase& designCase)
{
    const bool round = designCase.pileKind == PileKind::Round;
    const Concrete2010& concrete = kConcrete2010[designCase.gradeIndex];
    const SteelGrade& steel = kSteelGrades[designCase.steelIndex];
    const double d = designCase.d;
    return {
        { QStringLiteral("规范：《建筑桩基技术规范》JGJ 94-2008") },
        { QStringLiteral("桩型：%1").arg(round ? QStringLiteral("圆桩") : QStringLiteral("方桩")),
            QStringLiteral("承台形式：%1（%2）")
                .arg(designCase.capForm)
                .arg(Utf8(CapFormCaption(designCase.capForm))) },
        { QStringLiteral("混凝土：%1，fc = %2 kN/m²，ft = %3 kN/m²（GB 50010-2010）")
                .arg(QLatin1String(concrete.name), G(concrete.fc), G(concrete.ft)) },
        { QStringLiteral("钢筋：%1，fy = %2 N/mm²")
                .arg(QLatin1String(steel.name), G(steel.fy / 1000)) },
        { QStringLiteral("%1 d = %2 m")
                .arg(round ? QStringLiteral("桩径") : QStringLiteral("桩边长"), G(d)),
            QStringLiteral("等效方桩边长 a = %1 m（%2）")
                .arg(G(designCase.EquivalentPileSide()),
                    round ? QStringLiteral("0.8d") : QStringLiteral("d")) },
        { QStringLiteral("桩距 D/d = %1，D = %2 m")
                .arg(G(designCase.spacingRatio), G(designCase.spacingRatio * d)),
            QStringLiteral("桩心至承台边 c/d = %1，c = %2 m")
                .arg(G(designCase.edgeRatio), G(designCase.edgeRatio * d)) },
        { QStringLiteral("柱截面 b × h = %1 m × %2 m").arg(G(designCase.b), G(designCase.h)),
            QStringLiteral("钢筋合力点至承台底 as = %1 m").arg(G(designCase.as)) },
        { QStringLiteral("柱底竖向力设计值 F = %1 kN").arg(G(designCase.F)),
            QStringLiteral("弯矩设计值 Mx = %1 kN·m，My = %2 kN·m")
                .arg(G(designCase.Mx), G(designCase.My)) },
    };
}

QList<QStringList> ReactionRows(const DesignCase& designCase, const DesignEvaluation& evaluation)
{
    const CapLayout layout = ComputeCapLayout(designCase);
    QList<QStringList> rows;
    for (std::size_t i = 0; i < evaluation.reactions.size(); ++i) {
        QString cell
            = QStringLiteral("N%1 = %2 kN").arg(i + 1).arg(Fixed(evaluation.reactions[i], 1));
        if (i < layout.piles.size()) {
            cell += QStringLiteral("（x = %1 m，y = %2 m）")
                        .arg(Fixed(layout.piles[i].x, 3), Fixed(layout.piles[i].y, 3));
        }
        if (i % 2 == 0)
            rows << QStringList { cell };
        else
            rows.back() << cell;
    }
    return rows;
}

QString CheckMethod(CapForm form, CheckKind kind)
{
    const FormRules* rules = FindFormRules(form);
    if (rules == nullptr)
        return {};
    if (kind == CheckKind::DeepBeamBending || kind == CheckKind::DeepBeamShear)
        return Formula(form, kind) + Utf8(DescribeTwoPileDeepBeam(kind, Wording::Chinese));
    const char* rule = kind == CheckKind::CornerPile
        ? DescribeRule(rules->cornerPiles, Wording::Chinese)
        : kind == CheckKind::ColumnPunching ? DescribeRule(rules->columnPunching, Wording::Chinese)
                                            : DescribeShearSections(Wording::Chinese);
    const bool required = kind == CheckKind::Shear
        || (kind == CheckKind::CornerPile
                ? rules->cornerPiles != CornerPileRule::NotRequired
                : rules->columnPunching != ColumnPunchingRule::NotRequired);
    return required ? Formula(form, kind) + Utf8(rule) : Utf8(rule);
}

QString TermText(const CheckTerm& term)
{
    const QString symbol = QString::fromStdString(term.symbol);
    const std::string& unit = term.unit;
    if (unit == "kN" || unit == "kN·m")
        return QStringLiteral("%1 = %2 %3")
            .arg(symbol, Fixed(term.value, 1), QString::fromStdString(unit));
    if (unit == "mm2")
        return QStringLiteral("%1 = %2 mm²").arg(symbol, Fixed(term.value, 1));
    if (unit == "m")
        return QStringLiteral("%1 = %2 m").arg(symbol, Fixed(term.value, 3));
    if (unit == "kN/m2")
        return QStringLiteral("%1 = %2 kN/m²").arg(symbol, G(term.value));
    if (unit == "°")
        return QStringLiteral("%1 = %2°").arg(symbol, G(term.value));
    // Ratios to four significant digits: β0 = 0.8842, ρmin = 0.0015.
    return std::isfinite(term.value)
        ? QStringLiteral("%1 = %2").arg(symbol, QString::number(term.value, 'g', 4))
        : QStringLiteral("%1 = —").arg(symbol);
}

QStringList TermLines(const std::vector<CheckTerm>& terms)
{
    constexpr int kTermsPerLine = 5;
    QStringList lines;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (i % kTermsPerLine == 0)
            lines << TermText(terms[i]);
        else
            lines.back() += QStringLiteral("，") + TermText(terms[i]);
    }
    return lines;
}

QStringList CurrentCodeBendingLines(
    const DesignCase& designCase, const DesignEvaluation& evaluation)
{
    QStringList lines;
    const DeepBeamDesign& deep = evaluation.deepBeam;
    if (const FormRules* rules = FindFormRules(designCase.capForm))
        lines << QStringLiteral("受弯（5.9.2）：")
                + Utf8(DescribeRule(rules->bending, Wording::Chinese));
    if (deep.member)
        lines << QStringLiteral(
            "两桩承台为深受弯构件（l0/h = %1 < 5）：Asx 按 GB 50010 G.0.2 的内力臂 "
            "z 计算，见“深受弯构件受弯”")
                     .arg(Fixed(deep.spanRatio, 3));
    lines << QStringLiteral("柱边弯矩 Mx = %1 kN·m（配 y 向钢筋），My = %2 kN·m（配 x 向钢筋）")
                 .arg(Fixed(evaluation.Mx, 1), Fixed(evaluation.My, 1));
    lines << (deep.member ? QStringLiteral(
                  "Asx = %1 mm²（As = M / (fy z)），Asy = %2 mm²（As = M / (0.9 fy h0)）")
                          : QStringLiteral("Asx = %1 mm²，Asy = %2 mm²（As = M / (0.9 fy h0)）"))
                 .arg(Fixed(evaluation.steel.Asx, 1), Fixed(evaluation.steel.Asy, 1));
    if (deep.member)
        lines << QStringLiteral("最小配筋：Asx,min = %1 mm²（ρmin = %2%，GB 50010 %3，且不小于 "
                                "4.2.3 的 0.15%），Asy,min = %4 mm²（4.2.3，0.15%）")
                     .arg(Fixed(evaluation.steelMinimum.Asx, 1),
                         Fixed(deep.longitudinalMinimumRatio * 100, 3),
                         deep.spanRatio < 2 ? QStringLiteral("G.0.12")
                                            : QStringLiteral("8.5.1、G.0.13"),
                         Fixed(evaluation.steelMinimum.Asy, 1));
    else
        lines << QStringLiteral("最小配筋（4.2.3，0.15%）：Asx,min = %1 mm²，Asy,min = %2 mm²")
                     .arg(Fixed(evaluation.steelMinimum.Asx, 1),
                         Fixed(evaluation.steelMinimum.Asy, 1));
    if (evaluation.MxTop > 0 || evaluation.MyTop > 0)
        lines << QStringLiteral("受拉桩使柱边截面承台顶面受拉：受拉桩的柱边弯矩 Mx,top = %1 kN·m，"
                                "My,top = %2 kN·m；顶部钢筋 Asx,top = %3 mm²，Asy,top = %4 mm²"
                                "（As = M / (0.9 fy h0)，顶部钢筋合力点至承台顶面的距离取 as）")
                     .arg(Fixed(evaluation.MxTop, 1), Fixed(evaluation.MyTop, 1),
                         Fixed(evaluation.steelTop.Asx, 1), Fixed(evaluation.steelTop.Asy, 1));
    lines << QStringLiteral(
        "承台厚度 h = %1 m（h0 + as，向上取 50 mm 的倍数，且不小于 300 mm，4.2.1）")
                 .arg(Fixed(evaluation.thickness, 3));
    // The values not written out above: fy, h0, the ratio and the section widths.
    std::vector<CheckTerm> others;
    for (const CheckTerm& term : evaluation.bendingTerms) {
        if (!QStringList { "Mx", "My", "Asx", "Asy", "Asx,min", "Asy,min", "h", "Mx,top", "My,top",
                "Asx,top", "Asy,top" }
                 .contains(QString::fromStdString(term.symbol)))
            others.push_back(term);
    }
    lines << TermLines(others);
    return lines;
}

QString CurrentCodeBasis()
{
    return QStringLiteral(
        "计算依据：《建筑桩基技术规范》JGJ 94-2008：桩顶反力 5.1.1（不计承台及其上土重），受弯 "
        "5.9.2，"
        "受柱冲切 5.9.7，角桩冲切 5.9.8，受剪 5.9.10，构造 "
        "4.2.1、4.2.3；材料强度按《混凝土结构设计规范》"
        "GB 50010-2010；两桩承台 l0/h < 5 时按该规范附录 G 的深受弯构件计算受弯、受剪（5.9.7、"
        "4.2.3）。F、Mx、My 为柱底（承台顶面）荷载效应基本组合的设计值。"
        "每项验算的所需 h0 以 1 mm 为单位求得：满足该项的最小有效高度，少 1 mm 即不满足；"
        "控制高度为各项验算都满足的最小有效高度，即所需 h0 中的最大值（两桩承台的受剪、受弯各为一项"
        "要求，所需 h0 为从该深度起更厚的承台都满足的最小值）。");
}

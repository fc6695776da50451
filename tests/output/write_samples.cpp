// Writes the plan and sheet files the Python checkers read back, with a manifest of the
// design case behind each file: write_samples FOLDER.
#include "document/sheet_content.h"
#include "engine/evaluation_bars.h"
#include "engine/jgj94_2008/materials.h"
#include "engine/jgj94_94/design.h"
#include "output/calculation_sheet.h"
#include "output/plan_export.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cstdio>

namespace {

const char* KindName(PileKind kind)
{
    return kind == PileKind::Round ? "round" : "square";
}

QJsonObject CaseJson(const DesignCase& designCase)
{
    QJsonObject json { { "kind", KindName(designCase.pileKind) }, { "form", designCase.capForm },
        { "grade", designCase.gradeIndex }, { "d", designCase.d },
        { "spacingRatio", designCase.spacingRatio }, { "edgeRatio", designCase.edgeRatio },
        { "b", designCase.b }, { "h", designCase.h }, { "R", designCase.R } };
    if (designCase.edition == CodeEdition::Jgj94_2008) {
        json["code"] = "JGJ 94-2008";
        json["F"] = designCase.F;
        json["Mx"] = designCase.Mx;
        json["My"] = designCase.My;
        json["steel"] = QLatin1String(kSteelGrades[designCase.steelIndex].name);
        json["as"] = designCase.as;
    }
    return json;
}

//! The group's name as the checkers read it: "x", "y", the bands, "topX", "topY".
const char* RunName(BarRun run)
{
    switch (run) {
    case BarRun::AlongX:
        return "x";
    case BarRun::AlongY:
        return "y";
    case BarRun::BaseBand:
        return "base";
    case BarRun::LeftWaistBand:
        return "left";
    case BarRun::TopX:
        return "topX";
    case BarRun::TopY:
        return "topY";
    case BarRun::RightWaistBand:
        break;
    }
    return "right";
}

//! The engine's bars, for the checkers to find in the files.
QJsonArray BarsJson(const std::vector<BarGroup>& groups)
{
    QJsonArray bars;
    for (const BarGroup& group : groups) {
        const BarChoice& b = group.bars;
        bars.append(QJsonObject { { "run", RunName(group.run) }, { "top", IsTopRun(group.run) },
            { "chosen", b.status == BarStatus::Chosen }, { "count", b.count },
            { "diameter", b.diameter }, { "spacing", b.spacing },
            { "text", QString::fromStdString(BarText(b)) },
            { "display", QString::fromStdString(BarDisplayText(b)) }, { "required", b.required },
            { "minimum", b.minimum }, { "provided", b.provided },
            { "coversPiles", b.basis == BarBasis::ColumnCoversPiles } });
    }
    return bars;
}

//! The engine's checks as the sheet must show them.
QJsonArray ChecksJson(const DesignEvaluation& evaluation)
{
    QJsonArray checks;
    for (const CheckResult& check : evaluation.checks) {
        QJsonObject terms;
        QJsonObject units;
        for (const CheckTerm& term : check.terms) {
            terms[QString::fromStdString(term.symbol)] = term.value;
            units[QString::fromStdString(term.symbol)] = QString::fromStdString(term.unit);
        }
        checks.append(QJsonObject { { "name", QString::fromUtf8(CheckName(check.kind)) },
            { "clause", QString::fromStdString(check.clause) }, { "required", check.required },
            { "unit", QString::fromStdString(check.unit) }, { "units", units },
            { "demand", check.demand }, { "capacity", check.capacity },
            { "utilisation", check.utilisation }, { "h0Required", check.h0Required },
            { "detail", QString::fromStdString(check.detail) }, { "terms", terms } });
    }
    return checks;
}

struct PlanSample {
    const char* name; //!< the variant, in the file's name
    DesignCase designCase;
};

//! The default case and one with every length changed, so that no coordinate is right by
//! coincidence of the defaults (b ≠ h, c/d ≠ 1); and a column far larger than its cap, whose
//! drawing must reach as far as the column does.
std::vector<PlanSample> PlanCases()
{
    std::vector<PlanSample> cases;
    for (PileKind kind : { PileKind::Round, PileKind::Square }) {
        for (CapForm form : kCapForms) {
            DesignCase defaults;
            defaults.pileKind = kind;
            defaults.capForm = form;
            cases.push_back({ "defaults", defaults });
            DesignCase changed = defaults;
            changed.d = 0.8;
            changed.spacingRatio = 3;
            changed.edgeRatio = 1.25;
            changed.b = 0.9;
            changed.h = 0.5;
            changed.R = 3500;
            changed.gradeIndex = 7;
            cases.push_back({ "changed", changed });
        }
    }
    DesignCase wideColumn;
    wideColumn.capForm = 16;
    wideColumn.d = 0.25;
    wideColumn.spacingRatio = 2.5;
    wideColumn.edgeRatio = 0.5;
    wideColumn.b = 6;
    wideColumn.h = 6;
    wideColumn.R = 900.5;
    cases.push_back({ "wide_column", wideColumn });
    return cases;
}

bool Fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return false;
}

bool WritePlans(const QDir& folder, QJsonArray& manifest)
{
    for (const auto& [variant, designCase] : PlanCases()) {
        const QString name = QStringLiteral("plan_%1_%2_%3")
                                 .arg(KindName(designCase.pileKind))
                                 .arg(designCase.capForm)
                                 .arg(QLatin1String(variant));
        for (const char* suffix : { "dxf", "svg", "pdf" }) {
            const QString file = name + QLatin1Char('.') + QLatin1String(suffix);
            QString error;
            if (!ExportPlan(folder.filePath(file), designCase.pileKind, designCase, error))
                return Fail(error);
            manifest.append(QJsonObject { { "file", file }, { "case", CaseJson(designCase) } });
        }
    }
    return true;
}

//! The worked example of the current code: nine square piles 400 mm at 1.2 m, column
//! 500 × 500, C25, F = 4050 kN.
DesignCase NinePiles()
{
    DesignCase nine;
    nine.edition = CodeEdition::Jgj94_2008;
    nine.pileKind = PileKind::Square;
    nine.capForm = 9;
    nine.d = 0.4;
    nine.spacingRatio = 3;
    nine.edgeRatio = 1;
    nine.b = nine.h = 0.5;
    nine.gradeIndex = 2;
    nine.F = 4050;
    return nine;
}

//! A two-pile cap of the current code, a deep flexural member at its depth, one of whose
//! piles pulls (200 kN less 600 kN·m over 1.2 m): the deep-beam checks, the distributed bars
//! and the top bars.
DesignCase TwoPilesWithUplift()
{
    DesignCase two;
    two.edition = CodeEdition::Jgj94_2008;
    two.capForm = 2;
    two.d = 0.4;
    two.spacingRatio = 3;
    two.b = two.h = 0.4;
    two.F = 200;
    two.My = 600;
    return two;
}

//! Plans with their bars at the governing depth: a square cap, the three-pile cap's bands, a
//! hexagonal cap, the worked example of the current code, a column that covers the piles, and
//! a current-code cap whose piles on one side are in tension, with its top bars.
bool WriteBarPlans(const QDir& folder, QJsonArray& manifest)
{
    DesignCase square;
    square.pileKind = PileKind::Square;
    square.capForm = 4;
    DesignCase hexagon;
    hexagon.capForm = 7;
    DesignCase covering = square;
    covering.spacingRatio = 2;
    covering.b = covering.h = 1.2;
    covering.R = 100;
    // 800 kN and 1200 kN·m over four piles 1.2 m apart: the two at x < 0 pull 300 kN each.
    DesignCase tension = square;
    tension.edition = CodeEdition::Jgj94_2008;
    tension.d = 0.4;
    tension.spacingRatio = 3;
    tension.F = 800;
    tension.My = 1200;
    for (const auto& [name, designCase] : { std::pair { "square_4", square },
             { "round_3", DesignCase {} }, { "round_7", hexagon }, { "jgj2008_9", NinePiles() },
             { "covering_4", covering }, { "jgj2008_4_tension", tension } }) {
        const std::vector<BarGroup> bars = CapBarsOf(designCase, EvaluateDesign(designCase));
        for (const char* suffix : { "dxf", "svg", "pdf" }) {
            const QString file
                = QStringLiteral("bars_%1.%2").arg(QLatin1String(name), QLatin1String(suffix));
            QString error;
            if (!ExportPlan(folder.filePath(file), designCase.pileKind, designCase, error, bars))
                return Fail(error);
            manifest.append(QJsonObject {
                { "file", file }, { "case", CaseJson(designCase) }, { "bars", BarsJson(bars) } });
        }
    }
    return true;
}

bool WriteSheets(const QDir& folder, QJsonArray& manifest)
{
    DesignCase square;
    square.pileKind = PileKind::Square;
    square.capForm = 4;
    DesignCase round; // the defaults: round piles, three-pile cap
    DesignCase shallow = square;
    // h0 > 0: the engineer overrules the governing depth with a shallower one; the worked
    // example at its published depth h0 = 1.0 m, once with the bars on its plan.
    for (const auto& [file, designCase, h0, planBars] :
        { std::tuple { "sheet_square_4.pdf", square, 0.0, false },
            { "sheet_round_3.pdf", round, 0.0, false },
            { "sheet_square_4_h0_0.9.pdf", shallow, 0.9, false },
            { "sheet_jgj2008_9_h0_1.pdf", NinePiles(), 1.0, false },
            { "sheet_jgj2008_9_h0_1_bars.pdf", NinePiles(), 1.0, true },
            { "sheet_jgj2008_2_tension.pdf", TwoPilesWithUplift(), 0.0, true } }) {
        const CapResultRecord record
            = h0 > 0 ? CalculateResultRecord(designCase, h0) : CalculateResultRecord(designCase);
        QString error;
        if (!WriteCalculationSheet(folder.filePath(QLatin1String(file)), record, QDate(2026, 5, 4),
                error, SheetOptions { planBars })) {
            return Fail(error);
        }
        QJsonObject entry { { "file", file }, { "case", CaseJson(designCase) },
            { "h0Selected", record.evaluation.h0Evaluated }, { "planBars", planBars },
            { "bars", BarsJson(CapBarsOf(designCase, record.evaluation)) } };
        if (designCase.edition == CodeEdition::Jgj94_2008) {
            entry["checks"] = ChecksJson(record.evaluation);
            entry["thickness"] = record.evaluation.thickness;
            QJsonArray reactions;
            for (double reaction : record.evaluation.reactions)
                reactions.append(reaction);
            entry["reactions"] = reactions;
        }
        manifest.append(entry);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2)
        return Fail(QStringLiteral("usage: write_samples FOLDER")) ? 0 : 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return Fail(QStringLiteral("cannot create %1").arg(folder.path())) ? 0 : 1;
    QJsonArray manifest;
    if (!WritePlans(folder, manifest) || !WriteBarPlans(folder, manifest)
        || !WriteSheets(folder, manifest))
        return 1;
    QSaveFile file(folder.filePath(QStringLiteral("manifest.json")));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(manifest).toJson()) < 0
        || !file.commit()) {
        return Fail(file.errorString()) ? 0 : 1;
    }
    return 0;
}

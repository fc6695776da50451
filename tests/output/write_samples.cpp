// Writes the plan and sheet files the Python checkers read back, with a manifest of the
// design case behind each file: write_samples FOLDER.
#include "engine/design.h"
#include "output/calculation_sheet.h"
#include "output/plan_export.h"
#include "output/sheet_content.h"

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
    return { { "kind", KindName(designCase.pileKind) }, { "form", designCase.capForm },
        { "grade", designCase.gradeIndex }, { "d", designCase.d },
        { "spacingRatio", designCase.spacingRatio }, { "edgeRatio", designCase.edgeRatio },
        { "b", designCase.b }, { "h", designCase.h }, { "R", designCase.R } };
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

bool WriteSheets(const QDir& folder, QJsonArray& manifest)
{
    DesignCase square;
    square.pileKind = PileKind::Square;
    square.capForm = 4;
    DesignCase round; // the defaults: round piles, three-pile cap
    DesignCase shallow = square;
    for (const auto& [file, designCase, h0] : { std::tuple { "sheet_square_4.pdf", square, 0.0 },
             { "sheet_round_3.pdf", round, 0.0 }, { "sheet_square_4_h0_0.9.pdf", shallow, 0.9 } }) {
        // h0 > 0: the engineer overrules the governing depth with a shallower one.
        const CapResultRecord record
            = h0 > 0 ? CalculateResultRecord(designCase, h0) : CalculateResultRecord(designCase);
        QString error;
        if (!WriteCalculationSheet(
                folder.filePath(QLatin1String(file)), record, QDate(2026, 5, 4), error)) {
            return Fail(error);
        }
        QJsonObject entry { { "file", file }, { "case", CaseJson(designCase) },
            { "h0Selected", record.evaluation.h0Evaluated } };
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
    if (!WritePlans(folder, manifest) || !WriteSheets(folder, manifest))
        return 1;
    QSaveFile file(folder.filePath(QStringLiteral("manifest.json")));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(manifest).toJson()) < 0
        || !file.commit()) {
        return Fail(file.errorString()) ? 0 : 1;
    }
    return 0;
}

// The plan's files (PNG, SVG, PDF, DXF) given the extremes the input dialog lets through:
// zero, a negative, the smallest and the largest doubles, for every cap form and both pile
// kinds. Each must be written (the sanitizer build stops on any undefined conversion).
#include "output/calculation_sheet.h"
#include "output/plan_export.h"
#include "output/sheet_content.h"
#include "ui/framework/dialog_number.h"

#include <QTemporaryDir>
#include <QTest>
#include <limits>

Q_DECLARE_METATYPE(PileKind)

class TestHardeningExport : public QObject {
    Q_OBJECT

private slots:
    void ExportsThePlanWhateverTheDialogAccepted_data();
    void ExportsThePlanWhateverTheDialogAccepted();
    void WritesTheSheetForAnyDepthTheResultsDialogAccepts();
};

void TestHardeningExport::ExportsThePlanWhateverTheDialogAccepted_data()
{
    QTest::addColumn<PileKind>("kind");
    QTest::addColumn<int>("capForm");
    for (PileKind kind : { PileKind::Round, PileKind::Square }) {
        for (CapForm n : kCapForms) {
            QTest::addRow("%s %d", kind == PileKind::Round ? "round" : "square", n) << kind << n;
        }
    }
}

void TestHardeningExport::ExportsThePlanWhateverTheDialogAccepted()
{
    QFETCH(PileKind, kind);
    QFETCH(int, capForm);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Every input at once, and the pile size alone (which scales the whole drawing); the
    // view test covers each input on its own.
    const double extremes[] = { 0.0, -1, std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::max(), -std::numeric_limits<double>::max() };
    for (bool allInputs : { true, false }) {
        for (double value : extremes) {
            DesignCase designCase;
            designCase.pileKind = kind;
            designCase.capForm = capForm;
            for (double DesignCase::*member : { &DesignCase::d, &DesignCase::spacingRatio,
                     &DesignCase::edgeRatio, &DesignCase::b, &DesignCase::h, &DesignCase::R }) {
                if (allInputs || member == &DesignCase::d)
                    designCase.*member = value;
            }
            const QString what
                = QString("%1 = %2").arg(allInputs ? "all" : "d", FormatDialogNumber(value));
            QVERIFY2(!PlanPng(kind, designCase).isEmpty(), qPrintable(what));
            QVERIFY2(!PlanSvg(kind, designCase).isEmpty(), qPrintable(what));
            QVERIFY2(!PlanPdf(kind, designCase).isEmpty(), qPrintable(what));
            QString error;
            QVERIFY2(ExportPlan(folder.filePath("plan.dxf"), kind, designCase, error),
                qPrintable(what + ": " + error));
        }
    }
}

void TestHardeningExport::WritesTheSheetForAnyDepthTheResultsDialogAccepts()
{
    // The results dialog takes any positive depth at which the bars can be computed, up to
    // the largest double; the sheet prints the capacities and bars at it.
    for (double h0 : { 1e-4, 1e300, std::numeric_limits<double>::max() }) {
        for (CapForm n : kCapForms) {
            DesignCase designCase;
            designCase.capForm = n;
            const CapResultRecord record = CalculateResultRecord(designCase, h0);
            QVERIFY2(!CalculationSheetPdf(record, QDate(2026, 12, 18)).isEmpty(),
                qPrintable(QString("form %1, h0 = %2").arg(n).arg(FormatDialogNumber(h0))));
        }
    }
}

QTEST_MAIN(TestHardeningExport)
#include "tst_hardening_export.moc"

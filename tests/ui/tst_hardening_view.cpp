// The plan view given every number the input dialog lets through: zero, negatives, the
// smallest and largest doubles, for every cap form and both pile kinds. The view must paint
// and come back (the sanitizer build stops on any undefined conversion).
#include "document/kelmora_doc.h"
#include "ui/framework/dialog_number.h"
#include "ui/view/kelmora_view.h"

#include <QImage>
#include <QTest>
#include <limits>

Q_DECLARE_METATYPE(PileKind)

namespace {

//! Answers the input dialog with the case the test sets, as a user pressing OK would.
class ScriptedUi final : public DocumentUi {
public:
    int ShowInputDialog(PileKind, DesignCase& designCase) override
    {
        designCase = caseToEnter;
        return kIdOk;
    }
    int ShowResultDialog(CapResultRecord&) override { return kIdCancel; }
    void ShowMessage(const std::string&) override { }
    void RedrawPlan() override { }
    std::optional<std::string> ChooseResultFile() override { return std::nullopt; }

    DesignCase caseToEnter;
};

struct Field {
    const char* name;
    double DesignCase::*member;
};

constexpr Field kFields[] = {
    { "d", &DesignCase::d },
    { "D/d", &DesignCase::spacingRatio },
    { "c/d", &DesignCase::edgeRatio },
    { "b", &DesignCase::b },
    { "h", &DesignCase::h },
    { "R", &DesignCase::R },
};

//! Every kind of number the dialogs read: NaN and infinities never get through them.
constexpr double kAccepted[] = { 0.0, -0.0, -1, std::numeric_limits<double>::denorm_min(), 1e-300,
    1e-9, 1e6, 1e300, std::numeric_limits<double>::max(), -std::numeric_limits<double>::max() };

} // namespace

class TestHardeningView : public QObject {
    Q_OBJECT

private slots:
    void PaintsWhateverTheDialogAccepted_data();
    void PaintsWhateverTheDialogAccepted();
};

void TestHardeningView::PaintsWhateverTheDialogAccepted_data()
{
    QTest::addColumn<PileKind>("kind");
    QTest::addColumn<int>("capForm");
    for (PileKind kind : { PileKind::Round, PileKind::Square }) {
        for (CapForm n : kCapForms) {
            QTest::addRow("%s %d", kind == PileKind::Round ? "round" : "square", n) << kind << n;
        }
    }
}

void TestHardeningView::PaintsWhateverTheDialogAccepted()
{
    QFETCH(PileKind, kind);
    QFETCH(int, capForm);
    ScriptedUi ui;
    CKelmoraDoc doc(ui);
    if (kind == PileKind::Square)
        doc.OnPileSquare();
    CKelmoraView view(doc);
    view.resize(640, 480);
    view.OnInitialUpdate();
    for (const Field& field : kFields) {
        for (double value : kAccepted) {
            ui.caseToEnter = DesignCase {};
            ui.caseToEnter.pileKind = kind;
            ui.caseToEnter.capForm = capForm;
            ui.caseToEnter.*field.member = value;
            doc.OnCapForm();
            // A painter lost in the numbers would hang here, until the test's timeout.
            const QImage image = view.PlanCanvas()->grab().toImage();
            QVERIFY2(!image.isNull(),
                qPrintable(QString("%1 = %2").arg(field.name, FormatDialogNumber(value))));
        }
    }
}

QTEST_MAIN(TestHardeningView)
#include "tst_hardening_view.moc"

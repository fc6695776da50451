// The English interface: chosen by the system's language, every menu, dialog and message in
// English and whole in its dialogs, and the results file the same as in Chinese.
#include "document/cap_schedule.h"
#include "document/catalogue.h"
#include "document/input_check.h"
#include "document/kelmora_doc.h"
#include "document/system_error_text.h"
#include "engine/cap_layout.h"
#include "engine/design_evaluation.h"
#include "output/plan_export.h"
#include "output/project_book.h"
#include "plan/canvas.h"
#include "scripted_document_ui.h"
#include "support/dialog_fixtures.h"
#include "support/layout_check.h"
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/dialogs/cap_result_2008_dlg.h"
#include "ui/dialogs/cap_result_dlg.h"
#include "ui/dialogs/check_table.h"
#include "ui/dialogs/dialog_ids.h"
#include "ui/dialogs/round_pile_dlg.h"
#include "ui/dialogs/square_pile_dlg.h"
#include "ui/framework/file_dialogs.h"
#include "ui/framework/message_box.h"
#include "ui/shell/cap_list_dock.h"
#include "ui/shell/command_ids.h"
#include "ui/shell/interface_language.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/project_document.h"
#include "ui/shell/schedule_window.h"
#include "ui/view/kelmora_view.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <cerrno>

namespace {

// Checks the English texts of the main window, the dialogs and the document's messages, then
// compares results files saved with and without the translation. Qt Test runs initTestCase before
// everything else, and it installs English for the whole run; the other slots follow in the order
// they are declared. The results file test removes the translations halfway and does not put them
// back, so it has to stay the last slot. SaveOneRow makes a new main window at each call, so both
// files come from the same steps and differ only in the language installed.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // The placeholder keeps a file that cannot be opened apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

//! New on path and one saved calculation of the default case, through the real dialogs.
QByteArray SaveOneRow(const QString& path)
{
    CMainFrame frame;
    // The answer must be waiting before the command runs, since the command opens the file dialog.
    AnswerNextFileDialog(path);
    frame.OnCommand(kIdResultFileNew);
    AnswerNextModal([](QWidget* modal) { ButtonOf(modal, kIdOk)->click(); });
    frame.OnCommand(kIdRunCalculation);
    // Closes the results file before it is read back.
    frame.OnCommand(kIdResultFileClose);
    return ReadFile(path);
}

//! The first character of the Chinese script or its full-width punctuation in text, or a null
//! QChar when there is none.
QChar FirstChinese(const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x2e80 && ch.unicode() <= 0xffef)
            return ch;
    }
    return QChar();
}

//! A canvas that keeps only the texts drawn on it.
class TextCanvas final : public Canvas {
public:
    void SetPen(CanvasColor) override { }
    void Ellipse(CanvasBox) override { }
    void Rectangle(CanvasBox) override { }
    void Polygon(const std::vector<CanvasPoint>&) override { }
    void Line(CanvasPoint, CanvasPoint) override { }
    void SetTextAnchor(TextAnchor) override { }
    void SetTextBackground(CanvasColor) override { }
    void FillRectangle(CanvasBox, CanvasColor) override { }
    void Pixels(const std::vector<CanvasPoint>&) override { }
    void Text(CanvasPoint, const std::string& utf8Text) override
    {
        texts << QString::fromStdString(utf8Text);
    }
    QStringList texts;
};

//! Nine square piles of 0.5 m at 1.2 m under a column of 0.5 m, C25, F = 4050 kN and
//! My = 5000 kN·m: spacing below 3d, edges below d and piles 1, 4 and 7 in tension.
CapResultRecord CurrentCodeRecordWithNotes()
{
    DesignCase designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 9;
    designCase.d = 0.5;
    designCase.spacingRatio = 2.4;
    designCase.edgeRatio = 0.8;
    designCase.b = 0.5;
    designCase.h = 0.5;
    designCase.gradeIndex = 2;
    designCase.F = 4050;
    designCase.My = 5000;
    return { designCase, EvaluateDesign(designCase) };
}

void RemoveTranslations()
{
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    SetInterfaceCatalogue(nullptr);
}

} // namespace

Q_DECLARE_METATYPE(CapResultRecord)

class InterfaceLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void LanguageFollowsTheSystem_data();
    void LanguageFollowsTheSystem();
    void initTestCase();
    void cleanup();
    void MenusAndTitleReadEnglish();
    void DialogsReadEnglishAndShowWhole();
    void DocumentMessagesAndSystemErrorsReadEnglish();
    void TheCatalogueReadsTheTranslationAsQtDoes();
    void EveryMessageBoxIsCaptionedInEnglish();
    void CurrentCodeResultsShowTheEnglishNotesAndDetails();
    void TheCurrentCodeDialogShowsItsLongerEnglishWhole_data();
    void TheCurrentCodeDialogShowsItsLongerEnglishWhole();
    void PlanLegendReadsEnglish();
    void ABadProjectFileIsRefusedInEnglish();
    void ExportRefusalsReadEnglish();
    void TheScheduleAndCapListReadEnglish();
    void TheCapListNamesEachFormByItsPiles();
    void ResultsFileIsTheSameAsInChinese();

private:
    ModalWatchdog m_watchdog;
};

void InterfaceLanguageTest::LanguageFollowsTheSystem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("english");
    QTest::newRow("en_US") << "en_US" << true;
    QTest::newRow("en_GB") << "en_GB" << true;
    QTest::newRow("zh_CN") << "zh_CN" << false;
    QTest::newRow("zh_TW") << "zh_TW" << false;
    QTest::newRow("de_DE, no translation: Chinese") << "de_DE" << false;
    // The "C" locale names no language and must not count as English.
    QTest::newRow("C") << "C" << false;
}

void InterfaceLanguageTest::LanguageFollowsTheSystem()
{
    QFETCH(QString, locale);
    QFETCH(bool, english);
    // Compared as a yes or no, so a false row shows only that English was not chosen.
    QCOMPARE(ChooseInterfaceLanguage(QLocale(locale)) == InterfaceLanguage::English, english);
}

void InterfaceLanguageTest::initTestCase()
{
    // When this fails, Qt Test runs none of the test functions, so they never compare against
    // untranslated texts.
    QVERIFY(InstallInterfaceLanguage(
        *qApp, InterfaceLanguage::English, QStringLiteral(KELMORA_TRANSLATIONS_DIR)));
}

void InterfaceLanguageTest::cleanup()
{
    // Counted, then cleared, then checked: a failing QCOMPARE returns at once and must not leave
    // answers for the next test.
    const int leftOver = PendingAnswerCount();
    ClearPendingAnswers();
    QCOMPARE(leftOver, 0);
}

void InterfaceLanguageTest::MenusAndTitleReadEnglish()
{
    CMainFrame frame;
    QStringList titles;
    for (const QAction* top : frame.menuBar()->actions())
        titles << top->text();
    QCOMPARE(titles,
        QStringList({ "&File", "Pro&ject", "&Piles", "Cap &dimensions", "&Run calculation",
            "Ou&tput", "&View", "&Help" }));
    // The results file's commands say so, beside the project's.
    QStringList file;
    for (const QAction* entry : frame.menuBar()->actions().first()->menu()->actions())
        file << entry->text();
    QCOMPARE(file.mid(0, 7),
        QStringList({ "&New results file...", "", "&Open results file...", "&Close results file",
            "", "Ne&w project", "Open pro&ject..." }));
    QCOMPARE(frame.windowTitle(), QStringLiteral("Untitled - Pile Cap Design"));
    QCOMPARE(frame.GetStatusBar()->currentMessage(), QStringLiteral("Ready"));
    QCOMPARE(frame.ResultFilePaneText(), QStringLiteral("Results file: none"));
    // No Chinese is left anywhere in the menus.
    for (const QAction* action : frame.menuBar()->findChildren<QAction*>()) {
        for (const QString& text : { action->text(), action->statusTip() })
            for (const QChar ch : text)
                QVERIFY2(ch.unicode() < 0x2e80, qPrintable(text));
    }
}

void InterfaceLanguageTest::DialogsReadEnglishAndShowWhole()
{
    DesignCase roundCase;
    DesignCase squareCase;
    squareCase.pileKind = PileKind::Square;
    CapResultRecord record = FourPileRecord();
    // The constructors already create the controls and captions, so the dialogs are inspected
    // without DoModal and no answer is queued.
    CRoundPileDlg round(roundCase);
    CSquarePileDlg square(squareCase);
    CCapResultDlg result(record);
    QCOMPARE(round.windowTitle(), QStringLiteral("Cap form and dimensions (round piles)"));
    QCOMPARE(square.windowTitle(), QStringLiteral("Cap form and dimensions (square piles)"));
    QCOMPARE(ButtonOf(&round, 1008)->text(), QStringLiteral("6 or 7 piles"));
    QCOMPARE(ButtonOf(&result, kIdOk)->text(), QStringLiteral("Save result"));
    // Longer words than the Chinese: every caption must still fit its control.
    for (const QWidget* dialog : { static_cast<QWidget*>(&round), static_cast<QWidget*>(&square),
             static_cast<QWidget*>(&result) })
        QVERIFY2(LayoutProblems(dialog).isEmpty(), qPrintable(LayoutProblems(dialog).join('\n')));
}

void InterfaceLanguageTest::DocumentMessagesAndSystemErrorsReadEnglish()
{
    DesignCase designCase;
    designCase.b = 0;
    QCOMPARE(FindInputProblem(designCase),
        std::optional<std::string>("Column width b must be a positive number."));
    // A cap that cannot be built, named with its field and limit.
    DesignCase overlapping;
    overlapping.spacingRatio = 0.8;
    QCOMPARE(FindInputProblem(overlapping),
        std::optional<std::string>("The spacing D/d is 0.8 and must be at least 1: at a spacing "
                                   "below the pile size, neighbouring piles overlap."));
    QCOMPARE(SystemErrorText(ENOSPC), std::string("no space left on the disk"));
    QCOMPARE(UiText("CKelmoraDoc", kNoResultFileMessage),
        std::string("No results file is open; choose one in the File menu."));
    // A JGJ 94-2008 column force no depth up to 10 m carries on the two-pile cap, which is a
    // deep flexural member at every depth 5.9.10 would need.
    DesignCase tooHeavy;
    tooHeavy.edition = CodeEdition::Jgj94_2008;
    tooHeavy.capForm = 2;
    tooHeavy.F = 1e9;
    QCOMPARE(FindResultProblem(EvaluateDesign(tooHeavy)),
        std::optional<std::string>("Deep-beam bending (GB 50010 G.0.2): no effective depth h0 up "
                                   "to 10 m holds; change the piles, the cap or the column, or "
                                   "check the loads."));
}

// The document, the command line and the page take their English from the catalogue compiled
// from the translation file, the desktop's widgets from Qt's .qm of the same file: for every
// text of the file both give the same words.
void InterfaceLanguageTest::TheCatalogueReadsTheTranslationAsQtDoes()
{
    QTranslator qm;
    QVERIFY(qm.load(QStringLiteral("kelmora_en"), QStringLiteral(KELMORA_TRANSLATIONS_DIR)));
    QFile ts(QStringLiteral(KELMORA_TRANSLATION_SOURCE));
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&ts);
    QByteArray context;
    int compared = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("name"))
            context = reader.readElementText().toUtf8();
        if (reader.name() != QLatin1String("source"))
            continue;
        const QByteArray source = reader.readElementText().toUtf8();
        const QString byQt = qm.translate(context.constData(), source.constData());
        const QString expected = byQt.isEmpty() ? QString::fromUtf8(source) : byQt;
        QCOMPARE(QString::fromStdString(
                     EnglishCatalogue().Text({ context.constData(), source.constData() })),
            expected);
        ++compared;
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    // The file's texts were read, not skipped by a reader that found no message.
    QVERIFY(compared > 300);
}

// Each kind of box the program asks or tells with, as it is shown.
void InterfaceLanguageTest::EveryMessageBoxIsCaptionedInEnglish()
{
    const std::vector<std::function<void()>> boxes = {
        [] { ShowKelmoraMessage(nullptr, QStringLiteral("message")); },
        [] { AskKelmoraYesNo(nullptr, QStringLiteral("question")); },
        [] { AskKelmoraForResultFile(nullptr, QStringLiteral("no results file")); },
        [] { AskSaveChanges(nullptr, QStringLiteral("unsaved changes")); },
        [] { AskYesNo(nullptr, QStringLiteral("recovery")); },
    };
    for (const std::function<void()>& show : boxes) {
        QString text;
        QString caption;
        AcceptNextMessageBox(&text, &caption);
        show();
        QVERIFY2(caption == QStringLiteral("Pile Cap Design"), qPrintable(text + ": " + caption));
    }
}

void InterfaceLanguageTest::CurrentCodeResultsShowTheEnglishNotesAndDetails()
{
    CapResultRecord record = CurrentCodeRecordWithNotes();
    const DesignEvaluation& evaluation = record.evaluation;
    QVERIFY(evaluation.notesInEnglish.size() >= 3);
    CCapResult2008Dlg dialog(record);
    AnswerNextModal([&](QWidget* modal) {
        const QString notes = modal->findChild<QLabel*>(QStringLiteral("noteLines"))->text();
        QStringList expected;
        for (const std::string& note : evaluation.notesInEnglish)
            expected << QString::fromStdString(note);
        QCOMPARE(notes, expected.join(QLatin1Char('\n')));
        QVERIFY2(notes.contains(QStringLiteral("Pile 1 is in tension")), qPrintable(notes));
        QVERIFY2(notes.contains(QStringLiteral("3.3.3")), qPrintable(notes));
        // Every text of the dialog, the engine's included, is English.
        QVERIFY2(FirstChinese(notes).isNull(), qPrintable(notes));
        for (const QLabel* label : modal->findChildren<QLabel*>())
            QVERIFY2(FirstChinese(label->text()).isNull(), qPrintable(label->text()));
        const QTableWidget* checks = modal->findChild<CCheckTable*>();
        QCOMPARE(checks->rowCount(), static_cast<int>(evaluation.checks.size()));
        for (int row = 0; row < checks->rowCount(); ++row) {
            const CheckResult& check = evaluation.checks[static_cast<std::size_t>(row)];
            QCOMPARE(checks->item(row, CCheckTable::Detail)->text(),
                QString::fromStdString(check.detailInEnglish));
            for (int column = 0; column < checks->columnCount(); ++column) {
                const QString text = checks->item(row, column)->text();
                QVERIFY2(FirstChinese(text).isNull(), qPrintable(text));
            }
        }
        QVERIFY2(LayoutProblems(modal).isEmpty(), qPrintable(LayoutProblems(modal).join('\n')));
        ButtonOf(modal, kIdCancel)->click();
    });
    dialog.DoModal();
}

void InterfaceLanguageTest::TheCurrentCodeDialogShowsItsLongerEnglishWhole_data()
{
    // The two-pile cap: five checks, three of them not required with their reasons, and the
    // longest governing line; below its depth the line of the failing check beside it.
    DesignCase twoPiles;
    twoPiles.edition = CodeEdition::Jgj94_2008;
    twoPiles.pileKind = PileKind::Square;
    twoPiles.capForm = 2;
    twoPiles.F = 4000;
    QTest::addColumn<CapResultRecord>("record");
    QTest::newRow("nine piles with notes") << CurrentCodeRecordWithNotes();
    QTest::newRow("two piles") << CapResultRecord { twoPiles, EvaluateDesign(twoPiles) };
    QTest::newRow("two piles below their depth")
        << CapResultRecord { twoPiles, EvaluateDesign(twoPiles, 0.6) };
}

// Every check, its reason and the head lines show whole, however many lines they take.
void InterfaceLanguageTest::TheCurrentCodeDialogShowsItsLongerEnglishWhole()
{
    QFETCH(CapResultRecord, record);
    CCapResult2008Dlg dialog(record);
    QStringList problems;
    AnswerNextModal([&](QWidget* modal) {
        problems = LayoutProblems(modal);
        // Beside its table, every row in view.
        const auto* checks = modal->findChild<CCheckTable*>();
        const int last = checks->rowCount() - 1;
        if (checks->rowViewportPosition(last) + checks->rowHeight(last)
            > checks->viewport()->height())
            problems << QStringLiteral("the last check is out of sight");
        ButtonOf(modal, kIdCancel)->click();
    });
    dialog.DoModal();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void InterfaceLanguageTest::PlanLegendReadsEnglish()
{
    ScriptedDocumentUi ui;
    CKelmoraDoc document(ui);
    CKelmoraView view(document);
    TextCanvas canvas;
    view.OnDraw(canvas);
    // The start-up case: R = 2000 kN, C30, round piles d = 0.5 m, D = 3.5d, c = 1d.
    QVERIFY2(canvas.texts.contains(QString::fromUtf8(
                 "Design force per pile R=2000kN, concrete C30, pile size d=0.5m, spacing "
                 "D=3.5d=1.75m, pile centre to cap edge c=1d=0.5m")),
        qPrintable(canvas.texts.join('\n')));
    for (const QString& text : canvas.texts)
        QVERIFY2(FirstChinese(text).isNull(), qPrintable(text));
}

void InterfaceLanguageTest::ABadProjectFileIsRefusedInEnglish()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("bad.kelmora"));
    QFile bad(path);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(R"({"format": "kelmora-project", "version": 1, "caps": [{"name": "CT-5", "count": 0,)"
              R"( "case": {}}]})");
    bad.close();
    CMainFrame frame;
    QString text;
    AnswerNextFileDialog(path);
    AcceptNextMessageBox(&text);
    frame.OnCommand(kIdProjectOpen);
    QCOMPARE(text,
        QStringLiteral("Cannot open the project file “%1”: “count” of cap 1 (CT-5): should be a "
                       "whole number from 1 to 100000, not the number 0.")
            .arg(QDir::toNativeSeparators(path)));
}

// What the exports say when they make no file, beside the write failures the export fault
// test covers: a plan type that is not made, a book of a cap the calculation refuses.
void InterfaceLanguageTest::ExportRefusalsReadEnglish()
{
    QString error;
    QVERIFY(!ExportPlan(QStringLiteral("plan.xyz"), PileKind::Round, DesignCase {}, error));
    QCOMPARE(error,
        QStringLiteral("Cannot write the file “plan.xyz”: the file type “.xyz” is not supported; "
                       "the plan can be exported as .png, .svg, .pdf or .dxf files."));
    Project project;
    project.caps.resize(1);
    project.caps[0].name = "CT-2";
    project.caps[0].designCase.spacingRatio = 0.8;
    const std::optional<QString> problem = FindBookProblem(project);
    QVERIFY(problem.has_value());
    QVERIFY2(problem->startsWith(QStringLiteral(
                 "The calculation book was not made: cap “CT-2” is not calculated. ")),
        qPrintable(*problem));
    QVERIFY2(FirstChinese(*problem).isNull(), qPrintable(*problem));
}

void InterfaceLanguageTest::TheScheduleAndCapListReadEnglish()
{
    // A legacy three-pile cap (its bars named by band, holding within the solver's
    // tolerance), a current-code nine-pile cap and one the calculation refuses.
    Project project;
    ProjectCap legacy;
    legacy.name = "CT-1";
    ProjectCap current;
    current.name = "CT-2";
    current.designCase = CurrentCodeRecordWithNotes().designCase;
    ProjectCap overlapping;
    overlapping.name = "CT-3";
    overlapping.designCase.spacingRatio = 0.8;
    project.caps = { legacy, current, overlapping };
    CProjectDocument document;
    document.Reset(project, {}, false);
    CScheduleModel schedule(document);
    const std::vector<ScheduleColumnInfo>& columns = ScheduleTableColumns();
    QCOMPARE(schedule.columnCount(), static_cast<int>(columns.size()));
    for (int column = 0; column < schedule.columnCount(); ++column) {
        const QString title
            = schedule.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        QVERIFY2(FirstChinese(title).isNull(), qPrintable(title));
        for (int row = 0; row < schedule.rowCount(); ++row) {
            const QString cell = schedule.index(row, column).data().toString();
            QVERIFY2(FirstChinese(cell).isNull(), qPrintable(title + ": " + cell));
        }
    }
    const auto columnOf = [&](ScheduleColumn wanted) {
        return static_cast<int>(std::find_if(columns.begin(), columns.end(),
                                    [&](const ScheduleColumnInfo& c) { return c.column == wanted; })
            - columns.begin());
    };
    QCOMPARE(schedule.index(1, columnOf(ScheduleColumn::PileKind)).data().toString(),
        QStringLiteral("Square"));
    QCOMPARE(schedule.index(0, columnOf(ScheduleColumn::BarsX)).data().toString().left(5),
        QStringLiteral("base "));
    QCOMPARE(schedule.index(0, columnOf(ScheduleColumn::Verdict)).data().toString(),
        QString::fromUtf8("Holds (within the solver’s tolerance)"));
    QCOMPARE(schedule.index(2, columnOf(ScheduleColumn::Verdict)).data().toString(),
        QStringLiteral("Not calculated: The spacing D/d is 0.8 and must be at least 1: at a "
                       "spacing below the pile size, neighbouring piles overlap."));
    // The file keeps its Chinese whatever the screen reads.
    const std::string csv = ScheduleCsv(project);
    QVERIFY(csv.find("承台编号") != std::string::npos && csv.find("方桩") != std::string::npos);

    CCapListDock dock(document, [](int) {});
    QCOMPARE(dock.List()->count(), 3);
    for (int row = 0; row < dock.List()->count(); ++row) {
        const QString line = dock.List()->item(row)->text();
        QVERIFY2(FirstChinese(line).isNull(), qPrintable(line));
    }
}

// The buttons of forms 7 and 9 read "6 or 7 piles" and "8 or 9 piles" beside their pictures;
// a list of caps names the piles each layout has.
void InterfaceLanguageTest::TheCapListNamesEachFormByItsPiles()
{
    Project project;
    for (const CapForm form : kCapForms) {
        ProjectCap cap;
        cap.name = "CT-" + std::to_string(form);
        cap.designCase.capForm = form;
        project.caps.push_back(cap);
    }
    CProjectDocument document;
    document.Reset(project, {}, false);
    CCapListDock dock(document, [](int) {});
    QCOMPARE(dock.List()->count(), static_cast<int>(kCapForms.size()));
    for (int row = 0; row < dock.List()->count(); ++row) {
        const DesignCase& designCase = project.caps[static_cast<std::size_t>(row)].designCase;
        const auto piles = ComputeCapLayout(designCase).piles.size();
        const QString line = dock.List()->item(row)->text();
        QVERIFY2(line.endsWith(QStringLiteral("  %1 piles").arg(piles)), qPrintable(line));
    }
}

void InterfaceLanguageTest::ResultsFileIsTheSameAsInChinese()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // English has to come first, because RemoveTranslations cannot be undone within this test.
    const QByteArray english = SaveOneRow(folder.filePath(QStringLiteral("english.rst")));
    RemoveTranslations();
    const QByteArray chinese = SaveOneRow(folder.filePath(QStringLiteral("chinese.rst")));
    // Two unreadable files would compare equal as "<missing>"; the header check below rules that
    // out.
    QCOMPARE(english, chinese);
    // The header and one row, in GBK: "      桩承台计算结果" begins it.
    QVERIFY(english.startsWith(QByteArray("      \xd7\xae\xb3\xd0\xcc\xa8")));
    // Twelve header lines, counting the blank one before the column titles, plus one row make 13
    // line ends.
    QCOMPARE(english.count("\r\n"), 13);
}

QTEST_MAIN(InterfaceLanguageTest)
#include "interface_language_test.moc"

// kelmora-render: kelmora-calc's PNG and PDF files, its calculation sheet and a project's
// book, painted by the output library with Qt without a display. kelmora-calc opens it only
// for those.
#include "cli/program.h"
#include "cli/render_interface.h"
#include "document/sheet_content.h"
#include "output/calculation_sheet.h"
#include "output/plan_export.h"
#include "output/plan_painting.h"
#include "output/project_book.h"
#include "plan/plan_file_types.h"

#include <QDate>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

char kApplicationName[] = "kelmora-calc";
int g_argc = 1;
char* g_argv[] = { kApplicationName, nullptr };

std::unique_ptr<QGuiApplication> g_application;
QtMessageHandler g_previousHandler = nullptr;

//! Qt aborts when its platform cannot start (QT_QPA_PLATFORM=xcb without a display); the
//! calculator ends as for any file it could not write instead. Qt's note that it made a
//! runtime folder of its own, which painting files never uses, would only be noise on every
//! run where no desktop session is.
void FilterQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: the drawings cannot be painted: %s\n", kProgramName,
            text.toLocal8Bit().constData());
        std::fflush(stdout);
        std::_Exit(kExitFailed);
    }
    if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

void StartPainting()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_previousHandler = qInstallMessageHandler(FilterQtMessage);
    g_application = std::make_unique<QGuiApplication>(g_argc, g_argv);
    // QGuiApplication has applied the user's locale to the C library; the summary and the
    // results file need the '.' decimal point.
    std::setlocale(LC_NUMERIC, "C");
}

void StopPainting()
{
    g_application.reset();
    qInstallMessageHandler(g_previousHandler);
}

//! True when the drawings' font, or the one Qt takes in its place, has the Chinese
//! characters: without one the texts of a PNG, a PDF or the sheet would be blank.
bool ChineseFontInstalled()
{
    const QString family = QFontInfo(PlanFont()).family();
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese);
}

bool RefuseWithoutChineseFont(const std::string& path, std::string& error)
{
    if (ChineseFontInstalled())
        return false;
    error = path
        + ": no font with Chinese characters is installed (the drawings use WenQuanYi Micro "
          "Hei, Debian's fonts-wqy-microhei); nothing was written";
    return true;
}

bool WritePlan(const std::string& path, const DesignCase& designCase, std::string& error)
{
    // SVG and DXF keep their texts as characters; the others draw them in the font.
    const PlanFileType* type = FindPlanFileType(path);
    if (type != nullptr && type->paintedByQt && RefuseWithoutChineseFont(path, error))
        return false;
    QString message;
    if (ExportPlan(QFile::decodeName(path.c_str()), designCase.pileKind, designCase, message))
        return true;
    error = message.toStdString();
    return false;
}

bool WriteSheet(const std::string& path, const DesignCase& designCase, std::optional<double> h0,
    std::string& error)
{
    if (RefuseWithoutChineseFont(path, error))
        return false;
    QString message;
    if (WriteCalculationSheet(QFile::decodeName(path.c_str()),
            CalculateResultRecord(designCase, h0), QDate::currentDate(), message))
        return true;
    error = message.toStdString();
    return false;
}

bool WriteBook(const std::string& path, const Project& project, const std::string& projectName,
    std::string& error)
{
    if (RefuseWithoutChineseFont(path, error))
        return false;
    const QString file = QFile::decodeName(path.c_str());
    QString message;
    const BookTitle title { QString::fromStdString(projectName), QDate::currentDate() };
    if (WriteProjectBook(file, project, title, message))
        return true;
    error = message.toStdString();
    return false;
}

constexpr RenderEntryPoints kEntryPoints {
    kRenderInterfaceVersion,
    KELMORA_VERSION,
    StartPainting,
    StopPainting,
    WritePlan,
    WriteSheet,
    WriteBook,
};

} // namespace

extern "C" __attribute__((visibility("default"))) const RenderEntryPoints*
KelmoraRenderEntryPoints()
{
    return &kEntryPoints;
}

// Kelmora (承台计算), the desktop program.
#include "document/standard_streams.h"
#include "ui/shell/kelmora_app.h"

int main(int argc, char* argv[])
{
    // Before Qt opens anything: a closed standard error would pass its number, and Qt's
    // warnings, to the next file opened, which may be the results file.
    if (!OpenClosedStandardStreams())
        return 1;
    if (const std::optional<int> status = AnswerWithoutWindow(argc, argv))
        return *status;
    CKelmoraApp application(argc, argv, std::make_unique<CFontSetUp>());
    if (const std::optional<int> status = application.InitInstance())
        return *status;
    return application.exec();
}

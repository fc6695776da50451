// Kelmora (承台计算), the desktop program.
#include "ui/shell/kelmora_app.h"

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = AnswerWithoutWindow(argc, argv))
        return *status;
    CKelmoraApp application(argc, argv);
    if (const std::optional<int> status = application.InitInstance())
        return *status;
    return application.exec();
}

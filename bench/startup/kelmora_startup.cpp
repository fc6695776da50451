// The desktop program's start-up exactly as its main() runs it, with the first-paint probe.
#include "first_paint_probe.h"
#include "ui/shell/kelmora_app.h"

int main(int argc, char* argv[])
{
    CKelmoraApp application(argc, argv, std::make_unique<CFontSetUp>());
    FirstPaintProbe probe(application);
    if (const std::optional<int> status = application.InitInstance())
        return *status;
    return application.exec();
}

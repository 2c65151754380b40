#include "FontSubstitutes.h"
#include "TfrmTable.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // Without a display Qt would abort with a long diagnostic; one line says it better.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("QT_QPA_PLATFORM")) {
        std::fputs("Brindel needs a graphical display (DISPLAY or WAYLAND_DISPLAY is not set).\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    InstallFontSubstitutes();
    TfrmTable frmTable;
    frmTable.show();
    return application.exec();
}

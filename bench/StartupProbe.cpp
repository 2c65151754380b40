// Brindel's start-up up to its first painted main window: the program entry as it stands,
// except that the event loop ends once the main window has been painted.
#include "FirstPaintQuit.h"
#include "FontSubstitutes.h"
#include "TfrmTable.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    InstallFontSubstitutes();
    TfrmTable frmTable;
    FirstPaintQuit quitWhenPainted(frmTable);
    frmTable.show();
    return application.exec();
}

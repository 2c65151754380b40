// The yardstick for Brindel's start-up: the least a Qt Widgets program does to show a window,
// one empty QWidget, up to its first paint.
#include "FirstPaintQuit.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    FirstPaintQuit quitWhenPainted(window);
    window.show();
    return application.exec();
}

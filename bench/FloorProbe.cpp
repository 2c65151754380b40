// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for Brindel's start-up: the least a Qt Widgets program does to show a window
// like Brindel's at start, up to its first paint. A window of the same size and background
// holding one bold caption line and one push button loads the same fonts and fills a backing
// store of the same size; an empty QWidget would load no font at all.
#include "app/WindowDesign.h"
#include "bench/FirstPaintQuit.h"
#include "components/fonts/FontSubstitutes.h"
#include "components/fonts/PixelFont.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    installFontSubstitutes();
    QWidget window;
    window.setFont(pixelFont(QStringLiteral("Tahoma"), 11));
    window.setBackgroundRole(QPalette::Button);
    window.setAutoFillBackground(true);
    window.resize(windowDesign);
    auto* layout = new QVBoxLayout(&window);
    auto* caption = new QLabel(QStringLiteral("Turnajová selekce - stiskni tlačítko přehrát."));
    caption->setFont(pixelFont(QStringLiteral("Tahoma"), 17, true));
    layout->addWidget(caption, 1, Qt::AlignTop | Qt::AlignHCenter);
    auto* button = new QPushButton(QStringLiteral("Přehrát"));
    button->setFont(pixelFont(QStringLiteral("Tahoma"), 13, true));
    layout->addWidget(button, 0, Qt::AlignHCenter);
    FirstPaintQuit quitWhenPainted(application);
    window.show();
    return application.exec();
}

// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The smallest widget program, built for the browser as the programs are and with their faces:
// how soon a page can show a window at all, which the web test measures the programs' first
// window against.
#include "components/fonts/FontSubstitutes.h"

#include <QApplication>
#include <QLabel>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    installBundledFonts();
    QLabel label(QStringLiteral("Brindel"));
    label.show();
    std::puts("shown");
    std::fflush(stdout);
    return application.exec();
}

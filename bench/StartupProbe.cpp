// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Brindel's start-up up to its first painted main window: the programs' own entry, command line,
// settings and translations included, except that the event loop ends once the main window has
// been painted. The first argument names the program, w or r; the rest go to the program.
#include "app/BrindelApplication.h"
#include "demo/ProgramVariant.h"
#include "bench/FirstPaintQuit.h"

#include <QApplication>
#include <cstring>

namespace {
// Called as each application object is made: the programs read their command line with a
// QCoreApplication before they make the QApplication that shows the window.
void quitAtFirstPaint()
{
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        new FirstPaintQuit(*application);
}
} // namespace

int main(int argc, char* argv[])
{
    const bool withReplacement = argc > 1 && std::strcmp(argv[1], "r") == 0;
    if (argc > 1) {
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    qAddPreRoutine(quitAtFirstPaint);
    return runBrindel(argc, argv, withReplacement ? TournamentSelect_r() : TournamentSelect_w());
}

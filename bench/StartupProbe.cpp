// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Brindel's start-up up to its first painted main window: the program entry as it stands,
// except that the event loop ends once the main window has been painted. The argument names
// the program, w or r.
#include "app/BrindelApplication.h"
#include "app/TfrmTable.h"
#include "app/demo/ProgramVariant.h"
#include "bench/FirstPaintQuit.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    prepareApplication();
    const bool withReplacement = QApplication::arguments().value(1) == QLatin1String("r");
    TfrmTable frmTable(withReplacement ? TournamentSelect_r() : TournamentSelect_w());
    FirstPaintQuit quitWhenPainted(frmTable);
    frmTable.show();
    return application.exec();
}

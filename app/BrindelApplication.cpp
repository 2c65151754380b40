// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BrindelApplication.h"

#include "app/AccessibleWidgets.h"
#include "app/ProgramWindow.h"
#include "app/QtDialogBoxes.h"
#include "app/StartOptions.h"
#include "app/TfrmTable.h"
#include "app/demo/ProgramVariant.h"
#include "components/fonts/FontSubstitutes.h"

#include <QApplication>
#include <QIcon>

void prepareApplication()
{
    installFontSubstitutes();
    preferSansSerifSystemFonts();
    installAccessibleWidgets();
    static QtDialogBoxes qtBoxes;
    installDialogBoxes(qtBoxes);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/cz.brindel.Brindel.png")));
}

int runBrindel(int argc, char* argv[], const ProgramVariant& variant)
{
    QApplication application(argc, argv);
    // Named here rather than after the file, so that boxes and settings carry the program's name
    // wherever it runs.
    QApplication::setApplicationName(QStringLiteral("Brindel_") + variant.name);
    QApplication::setApplicationVersion(QStringLiteral(BRINDEL_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Brindel"));
    int exitCode = 0;
    const std::optional<StartOptions> options =
        readStartOptions(QApplication::arguments(), variant, exitCode);
    if (!options)
        return exitCode;
    prepareApplication();
    ProgramWindow program(variant, *options);
    return application.exec();
}

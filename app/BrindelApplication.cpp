// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BrindelApplication.h"

#include "app/AccessibleWidgets.h"
#include "app/LawCommand.h"
#include "app/ProgramWindow.h"
#include "app/QtDialogBoxes.h"
#include "app/StartOptions.h"
#include "app/TfrmTable.h"
#include "app/demo/ProgramVariant.h"
#include "components/fonts/FontSubstitutes.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

void prepareApplication()
{
    installFontSubstitutes();
    preferSansSerifSystemFonts();
    installAccessibleWidgets();
    static QtDialogBoxes qtBoxes;
    installDialogBoxes(qtBoxes);
    // Read as the PNG it is, by Qt's own reader: otherwise every image format plugin installed
    // is loaded, with its libraries, and asked first.
    QImageReader icon(QStringLiteral(":/icons/cz.brindel.Brindel.png"), "png");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
}

int runBrindel(int argc, char* argv[], const ProgramVariant& variant)
{
    // Named before any application object, so that boxes and settings carry the program's name
    // wherever it runs, rather than the file's.
    QCoreApplication::setApplicationName(QStringLiteral("Brindel_") + variant.name);
    QCoreApplication::setApplicationVersion(QStringLiteral(BRINDEL_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Brindel"));
    int exitCode = 0;
    std::optional<StartOptions> options = StartOptions{};
    if (argc > 1) {
        // The command line is read before the window system is reached, so that --help,
        // --version and a refused argument answer in a terminal with no display.
        QCoreApplication commandLine(argc, argv);
        options = readStartOptions(QCoreApplication::arguments(), variant, exitCode);
        if (options && options->lawCycles)
            return runLawCommand(variant, *options);
    }
    if (!options)
        return exitCode;
    QApplication application(argc, argv);
    prepareApplication();
    ProgramWindow program(variant, *options);
    return application.exec();
}

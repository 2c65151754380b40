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

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
// A Windows program with a window starts with no console: what it prints for the command line
// (--help, a refused argument, --law) goes to the console of the command prompt that started
// it, where there is one. Output that the starting program reads through a pipe or a file
// stays there.
void printToTheStartingConsole()
{
#ifdef Q_OS_WIN
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((output == nullptr || output == INVALID_HANDLE_VALUE) &&
        AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
#endif
}
} // namespace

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
        printToTheStartingConsole();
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
